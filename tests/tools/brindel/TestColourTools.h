// One set of colour tools for a whole test program: the host's colour
// services and the HVC model installed as the colour records' conversion
// context, as brindel's commands install them.
#pragma once

#include "ColourTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace brtest {

inline brindel::ColourTools& TestColourTools() {
    static const std::unique_ptr<brindel::ColourTools> tools = [] {
        std::string error;
        auto opened = brindel::ColourTools::Open(brindel::DefaultCmykProfile(), &error);
        if (!opened) {
            ADD_FAILURE() << error;
            std::abort();
        }
        return opened;
    }();
    return *tools;
}

} // namespace brtest
