#include "host/Brindel.h"

#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"
#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "host/Run_About.h"
#include "libraries/CustomUI.h"
#include "picker/BrindelUI.h"
#include "resources/AboutItems.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"
#include "resources/ResourceIds.h"

// A host block holding the incoming colour.
struct IncomingColour : HostObject {
    ColorRecord colour;
};

namespace {

// Both windows end with this id to hand over to the other.
constexpr int32_t kSwitchWindow = PickerItem::kColorLibraries;
static_assert(kSwitchWindow == LibrariesItem::kPicker);

constexpr const char* kUnknownErrorAlert = "An unknown error has occured";
constexpr const char* kPendingErrorAlert = "An error has occured";

} // namespace

// The model is built with the object so every pick converts with the same one.
Brindel::Brindel() : fHvcSpace(CreateHvcSpace()) {}

Brindel::~Brindel() {
    // The windows go first: they refer to the colour state.
    fPickerWindow.reset();
    fLibrariesWindow.reset();
    fIncoming.reset();
    fColorState.reset();
    // The context refers to this object's handle: it must not outlive it.
    if (CurrentHvcHandle() == fHvcSpace) ClearConversionContext();
    if (fHvcSpace != -1) ReleaseHvcSpace(fHvcSpace);
}

bool Brindel::About(void* params) {
    auto* about = static_cast<AboutParams*>(params);
    if (about == nullptr || about->pluginRef == nullptr) return false;
    const std::unique_ptr<Run_About> box(new Run_About(about->pluginRef));
    // OK ends the box; so do Escape and the close box (Cancel, 2), which
    // would otherwise bring it straight back with no way to close it but
    // OK. A run that answers no item id at all means the host could not
    // run it: stop rather than spin.
    while (box->GetDialog() != nullptr) {
        const int32_t id = box->Run();
        if (id == AboutItem::kOk || id == AboutItem::kCancel || id <= 0) break;
    }
    return true;
}

void Brindel::Pick() {
    PickerParams* params = Picker();
    if (params == nullptr) return;
    SetConversionContext(params->colourServices, &fHvcSpace);
    if (fColorState == nullptr) fColorState.reset(new PickerColorState(params));
    if (fIncoming == nullptr) {
        fIncoming.reset(new IncomingColour);
        fIncoming->colour = host::DecodeIncoming(*params);
    }
    // Until the user decides, the block answers the incoming colour: a pick
    // that cannot show its window still hands back a valid colour and space.
    host::WriteBack(*params, fIncoming->colour, params->sourceSpace);
    const bool completed = host::GuardedCall(false, [&] {
        RunPickLoop(*params);
        return true;
    });
    if (completed) return;
    // The pick ends normally (result 0) after an error, so the host takes
    // the block's colour: hand back the incoming one, as a Cancel would,
    // rather than a colour the user never confirmed (the picker's colour is
    // written when the user switches to the libraries window).
    host::WriteBack(*params, fIncoming->colour, params->sourceSpace);
    // A host without the ADM Basic suite cannot show the alert either: the
    // pick still ends normally.
    host::GuardedCall([] { adm::Basic().alert(kUnknownErrorAlert); });
}

void Brindel::RunPickLoop(PickerParams& params) {
    if (fPickerWindow == nullptr)
        fPickerWindow.reset(
            new BrindelUI(fColorState.get(), "Brindel", resources::kPickerDialogId));
    if (fPickerWindow->GetDialog() == nullptr) return;
    int32_t id = kSwitchWindow;
    while (id == kSwitchWindow) {
        id = RunPickerPass(params);
        if (adm::Basic().getPendingError != nullptr) {
            int32_t error = 0, detail = 0;
            if (adm::Basic().getPendingError(&error, &detail))
                adm::Basic().alert(kPendingErrorAlert);
        }
    }
}

int32_t Brindel::RunPickerPass(PickerParams& params) {
    int32_t id = fPickerWindow->Run();
    const bool wroteBack = id == PickerItem::kOk || id == kSwitchWindow;
    if (wroteBack) {
        const int32_t space = fColorState->color.Space();
        host::WriteBack(params, fColorState->color,
                        static_cast<int16_t>(space == kHVCSpace ? params.sourceSpace : space));
    }
    if (id == kSwitchWindow) {
        id = RunLibraries(params);
        if (id == PickerItem::kOk || id == kSwitchWindow) {
            const int32_t space = fColorState->color.Space();
            host::WriteBack(params, fColorState->color,
                            static_cast<int16_t>(space == kHVCSpace ? kRGBSpace : space));
        }
    }
    if (wroteBack) SaveSettings();
    if (id == PickerItem::kCancel) {
        host::WriteBack(params, fIncoming->colour, params.sourceSpace);
        SaveSettings();
    }
    return id;
}

int32_t Brindel::RunLibraries(PickerParams&) {
    // Built on the first switch and kept for the rest of the pick, so the
    // books are scanned once and the page and selection stay as they were.
    if (fLibrariesWindow == nullptr)
        fLibrariesWindow.reset(
            new CustomUI(fColorState.get(), "Libraries", resources::kLibrariesDialogId));
    // A window the host could not build sends the user back to the picker.
    if (fLibrariesWindow->GetDialog() == nullptr) return kSwitchWindow;
    return fLibrariesWindow->Run();
}

void Brindel::SaveSettings() {
    if (fPickerWindow != nullptr) fPickerWindow->SaveSettings();
}
