// The picker itself: the About box, and the pick that runs the picker
// window (and the colour-libraries window) until the user ends it.
#pragma once

#include "host/PickerParams.h"
#include "host/Plugin.h"

#include <memory>

class BrindelUI;
class Dialog_Runner;
struct IncomingColour;

class Brindel : public PickerPlugin {
public:
    Brindel();
    ~Brindel() override;

    // Runs the About box until it ends with OK; false without a parameter
    // block or plug-in reference.
    bool About(void* params) override;
    void Pick() override;

private:
    PickerParams* Picker() const { return static_cast<PickerParams*>(Params()); }
    // Creates the picker window and runs it (and the libraries window) until
    // the user ends the pick; failures are thrown to Pick.
    void RunPickLoop(PickerParams& params);
    // One pass of the pick loop; answers the id that ended it.
    int32_t RunPickerPass(PickerParams& params);
    // The colour-libraries window's run; answers the id that ended it.
    int32_t RunLibraries(PickerParams& params);
    void SaveSettings();

    // Host blocks, given back through each class's operator delete.
    std::unique_ptr<BrindelUI> fPickerWindow;
    std::unique_ptr<Dialog_Runner> fLibrariesWindow;
    int32_t fHvcSpace = -1;
    std::unique_ptr<PickerColorState> fColorState;
    std::unique_ptr<IncomingColour> fIncoming;
};
