// What a command needs to convert colours as the picker does: the host's
// LittleCMS colour services (with the CMYK output profile) and the HVC
// model, installed as the colour records' conversion context for as long
// as the object lives.
#pragma once

#include "colour/ConversionContext.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brhost {
class ColourEngine;
}

namespace brindel {

// The profile the host uses unless told otherwise.
std::string DefaultCmykProfile();

// What a request converts through. Each costs start-up time (the profile's
// transforms, the model's build), so a command opens only what it uses.
struct ColourNeeds {
    bool engine = true;   // the LittleCMS colour services and the CMYK profile
    bool hvcModel = true; // the HVC model
};

class ColourTools {
public:
    // Nothing, with a one-line reason, when the profile cannot be read or
    // the HVC model cannot be built. What `needs` leaves out is not opened:
    // conversions through it are refused (no colour services, no model).
    static std::unique_ptr<ColourTools> Open(const std::string& cmykProfile, std::string* error,
                                             ColourNeeds needs = {});
    ~ColourTools();
    ColourTools(const ColourTools&) = delete;
    ColourTools& operator=(const ColourTools&) = delete;

    int32_t HvcHandle() const { return fHvc; }
    const brhost::ColourEngine& Engine() const { return *fEngine; }
    // Null when the request left the colour services out.
    const brhost::ColourEngine* EngineIfOpen() const { return fEngine.get(); }

private:
    ColourTools() = default;
    std::unique_ptr<brhost::ColourEngine> fEngine;
    int32_t fHvc = -1;
    std::unique_ptr<ScopedConversionContext> fContext;
};

} // namespace brindel
