// A fresh picker window on the fake host for each input of the targets that
// feed a window outside input, with the host's real colour services
// (LittleCMS) and the HVC model behind the colour records, so every refresh
// converts, warns and paints as in a pick. Leaving the window must give back
// every host block; a leak aborts like any broken invariant.
#pragma once

#include "FakeHost.h"

#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"
#include "host/AdmSuiteTable.h"
#include "host/GlobalSuites.h"
#include "host/HostKind.h"
#include "host/HostMemory.h"
#include "host/PluginMain.h"
#include "hostapp/colour/colour_engine.h"
#include "picker/BrindelUI.h"
#include "picker/ColorPlaneSelector.h"
#include "resources/ResourceIds.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

class FuzzPicker {
public:
    FuzzPicker() {
        static const Services services;
        fake::AttachFreshHost();
        SetConversionContext(brhost::colourServices, &services.hvc);
        params = fake::PickerParams(BR_SPACE_RGB, 0x8000, 0x4000, 0x2000);
        params.colourServices = brhost::colourServices;
        state = new PickerColorState(&params);
        window = new BrindelUI(state, "Brindel", resources::kPickerDialogId);
        dialog = fake::FindDialog("Brindel");
        if (dialog == nullptr || window->Hub() == nullptr) std::abort();
    }
    ~FuzzPicker() {
        delete window;
        delete state;
        host::ReleaseGlobalSuites();
        ClearConversionContext();
        if (!fake::host().liveBlocks.empty() || fake::host().liveDialogs != 0) std::abort();
        host::SetCurrentBasicSuite(nullptr);
        adm::ForgetSuites();
    }
    FuzzPicker(const FuzzPicker&) = delete;
    FuzzPicker& operator=(const FuzzPicker&) = delete;

    ColorPlaneSelector& Hub() const { return *window->Hub(); }
    fake::Item& ItemOf(int32_t id) const {
        fake::Item* item = dialog->Find(id);
        if (item == nullptr) std::abort();
        return *item;
    }
    // Every item paints, as the window shown would.
    void DrawAll() const {
        for (const auto& item : dialog->items) fake::Draw(*item);
        fake::host().drawOps.clear();
        fake::host().drawing.clear();
    }

    BrPickerParams params{};
    PickerColorState* state = nullptr;
    BrindelUI* window = nullptr;
    fake::Dialog* dialog = nullptr;

private:
    // Made once: opening the CMYK profile and building the model take far
    // longer than one input.
    struct Services {
        Services() {
            std::string error;
            engine = brhost::ColourEngine::open(brhost::kDefaultCmykProfile, &error);
            if (!engine) {
                std::fprintf(stderr, "%s\n", error.c_str());
                std::abort();
            }
            brhost::installColourEngine(engine.get());
            hvc = CreateHvcSpace();
            if (hvc < 0) std::abort();
        }
        std::unique_ptr<brhost::ColourEngine> engine;
        int32_t hvc = -1;
    };
};
