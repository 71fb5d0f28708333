// A fresh picker window on the fake host for each input of the targets that
// feed a window outside input, with the host's real colour services
// (LittleCMS) and the HVC model behind the colour records, so every refresh
// converts, warns and paints as in a pick. Leaving the window must give back
// every host block; a leak aborts like any broken invariant.
#pragma once

#include "FakeHost.h"
#include "PickerWindowParts.h"
#include "RealColourServices.h"

#include "colour/ConversionContext.h"
#include "host/AdmSuiteTable.h"
#include "host/GlobalSuites.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"
#include "host/PluginMain.h"
#include "picker/ColorPlaneSelector.h"

#include <cstdio>
#include <cstdlib>

class FuzzPicker : public PickerWindowParts {
public:
    FuzzPicker() {
        // Made once: opening the CMYK profile and building the model take
        // far longer than one input.
        static const RealColourServices services;
        if (!services.Opened() || services.HvcHandle() < 0) {
            std::fprintf(stderr, "no colour services: %s\n", services.Error().c_str());
            std::abort();
        }
        fake::AttachFreshHost();
        services.Use();
        if (!Open()) std::abort();
    }
    ~FuzzPicker() {
        Close();
        host::ReleaseGlobalSuites();
        ClearConversionContext();
        if (!fake::host().liveBlocks.empty() || fake::host().liveDialogs != 0) std::abort();
        host::SetCurrentBasicSuite(nullptr);
        adm::ForgetSuites();
    }
    FuzzPicker(const FuzzPicker&) = delete;
    FuzzPicker& operator=(const FuzzPicker&) = delete;

    ColorPlaneSelector& Hub() const { return *window->Hub(); }
    // Every item paints, as the window shown would.
    void DrawAll() const {
        for (const auto& item : dialog->items) fake::Draw(*item);
        fake::host().drawOps.clear();
        fake::host().drawing.clear();
    }
};
