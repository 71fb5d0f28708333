// The engine on the default CMYK profile, opened once per benchmark run.
#pragma once

#include "hostapp/colour/colour_engine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

inline const brhost::ColourEngine& BenchEngine() {
    static const auto engine = [] {
        std::string error;
        auto opened = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
        if (!opened) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        return opened;
    }();
    return *engine;
}
