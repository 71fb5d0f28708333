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

class ColourTools {
public:
    // Nothing, with a one-line reason, when the profile cannot be read or
    // the HVC model cannot be built.
    static std::unique_ptr<ColourTools> Open(const std::string& cmykProfile, std::string* error);
    ~ColourTools();
    ColourTools(const ColourTools&) = delete;
    ColourTools& operator=(const ColourTools&) = delete;

    int32_t HvcHandle() const { return fHvc; }
    const brhost::ColourEngine& Engine() const { return *fEngine; }

private:
    ColourTools() = default;
    std::unique_ptr<brhost::ColourEngine> fEngine;
    int32_t fHvc = -1;
    std::unique_ptr<ScopedConversionContext> fContext;
};

} // namespace brindel
