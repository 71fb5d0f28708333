// A fixture that puts the fake host behind the plug-in for each test.
#pragma once

#include "FakeHost.h"
#include "host/AdmSuiteTable.h"
#include "host/GlobalSuites.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"
#include "host/PluginMain.h"

#include <gtest/gtest.h>

class FakeHostTest : public ::testing::Test {
protected:
    void SetUp() override { fake::AttachFreshHost(); }
    void TearDown() override {
        host::ReleaseGlobalSuites();
        host::SetCurrentBasicSuite(nullptr);
        adm::ForgetSuites();
    }
    fake::Host& H() { return fake::host(); }
};
