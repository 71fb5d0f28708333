// The host's real colour services (LittleCMS with the default CMYK profile)
// and the real HVC model, for tests whose colour records convert as in a
// pick. Opening the profile and building the model take long: a test suite
// makes one in SetUpTestSuite and each test points the plug-in at it.
#pragma once

#include "hostapp/colour/colour_engine.h"

#include <cstdint>
#include <memory>
#include <string>

class RealColourServices {
public:
    // Opens and installs the engine, then builds the model.
    RealColourServices();
    // Releases the model and takes the engine away again.
    ~RealColourServices();
    RealColourServices(const RealColourServices&) = delete;
    RealColourServices& operator=(const RealColourServices&) = delete;

    // Why the engine could not be opened; empty when it was.
    const std::string& Error() const { return fError; }
    bool Opened() const { return fEngine != nullptr; }
    // The model's handle, -1 when the engine or the model is missing.
    const int32_t& HvcHandle() const { return fHvc; }
    // Points the plug-in's conversions at these services until
    // ClearConversionContext().
    void Use() const;

private:
    std::unique_ptr<brhost::ColourEngine> fEngine;
    std::string fError;
    int32_t fHvc = -1;
};
