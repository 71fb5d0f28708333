/*
 * Opens only the colour services and HVC model a command asks for, installs the engine host-wide
 * and builds the conversion context over both. The destructor takes them down in reverse order.
 */
#include "ColourTools.h"

#include "colour/HvcRegistry.h"
#include "hostapp/colour/colour_engine.h"

namespace brindel {

std::string DefaultCmykProfile() { return brhost::kDefaultCmykProfile; }

std::unique_ptr<ColourTools> ColourTools::Open(const std::string& cmykProfile, std::string* error,
                                               ColourNeeds needs) {
    std::unique_ptr<ColourTools> tools(new ColourTools);
    std::string why;
    if (needs.engine) {
        tools->fEngine = brhost::ColourEngine::open(cmykProfile, &why);
        if (!tools->fEngine) {
            *error = why + " (choose a CMYK output profile with --cmyk-profile FILE)";
            return nullptr;
        }
    }
    if (needs.hvcModel) {
        tools->fHvc = CreateHvcSpace();
        if (tools->fHvc < 0) {
            *error = "the HVC model could not be built";
            return nullptr;
        }
    }
    // Runs even when the engine was left out, and then installs null.
    brhost::installColourEngine(tools->fEngine.get());
    tools->fContext = std::make_unique<ScopedConversionContext>(
        tools->fEngine ? &brhost::colourServices : nullptr, &tools->fHvc);
    return tools;
}

ColourTools::~ColourTools() {
    // The context points at fHvc and at the services, so it goes before either is released.
    fContext.reset();
    brhost::installColourEngine(nullptr);
    if (fHvc >= 0) ReleaseHvcSpace(fHvc);
}

} // namespace brindel
