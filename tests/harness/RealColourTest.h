// A GoogleTest suite on the real colour services: one set opened for the
// whole suite (opening the profile and building the model take long), and
// every test's conversions pointed at it. Base is the suite's own fixture
// base (a fake host, or plain ::testing::Test).
#pragma once

#include "RealColourServices.h"

#include "colour/ConversionContext.h"

#include <gtest/gtest.h>

template <class Base = ::testing::Test> class RealColourTest : public Base {
protected:
    static void SetUpTestSuite() {
        colour = new RealColourServices;
        ASSERT_TRUE(colour->Opened()) << colour->Error();
    }
    static void TearDownTestSuite() {
        delete colour;
        colour = nullptr;
    }
    void SetUp() override {
        Base::SetUp();
        ASSERT_GE(colour->HvcHandle(), 0);
        colour->Use();
    }
    void TearDown() override {
        ClearConversionContext();
        Base::TearDown();
    }

    static inline RealColourServices* colour = nullptr;
};
