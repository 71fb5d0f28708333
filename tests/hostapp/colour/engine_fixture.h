// One engine on the default CMYK profile, shared by a test suite: opening
// it builds five LittleCMS transforms.
#pragma once

#include "hostapp/colour/colour_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

class EngineTest : public ::testing::Test {
protected:
    // Opens one engine for the whole suite. release() moves it out of the unique pointer into the
    // static raw pointer, which TearDownTestSuite deletes.
    static void SetUpTestSuite() {
        std::string error;
        engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error).release();
        ASSERT_NE(engine, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
    }

    static BrColourServicesInfo request(int16_t from, int16_t to, std::array<int16_t, 4> in) {
        BrColourServicesInfo info;
        // Zeroes the whole block and sets size to the full struct size, so a request built here
        // passes the engine's size check. All four components are copied.
        std::memset(&info, 0, sizeof info);
        info.size = sizeof info;
        info.selector = BR_COLOUR_SERVICES_CONVERT;
        info.sourceSpace = from;
        info.resultSpace = to;
        std::memcpy(info.components, in.data(), sizeof info.components);
        return info;
    }

    static std::array<int16_t, 4> components(const BrColourServicesInfo& info) {
        return {info.components[0], info.components[1], info.components[2], info.components[3]};
    }

    // Converts and expects success.
    static BrColourServicesInfo convert(int16_t from, int16_t to, std::array<int16_t, 4> in) {
        // Also expects gamutValid to be 1 after the conversion.
        BrColourServicesInfo info = request(from, to, in);
        EXPECT_EQ(engine->convert(&info), BR_NO_ERR);
        EXPECT_EQ(info.gamutValid, 1);
        return info;
    }

    // This one static is shared by every test in every suite derived from this fixture.
    static inline brhost::ColourEngine* engine = nullptr;
};
