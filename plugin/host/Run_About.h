// The About box: the product picture, the product and version text, a button
// to the maker's home page, and OK. The picture opens the support page.
#pragma once

#include "ui/Dialog_Runner.h"

class Run_About : public Dialog_Runner {
public:
    // Creates the dialog (hidden until run) and gives its items their
    // behaviour; without a dialog the box has nothing to show.
    explicit Run_About(BrPluginRef plugin);
    ~Run_About() override = default;

    // Handles a click on an item; true when handled (always: these clicks
    // never close the box).
    virtual bool ItemHit(int32_t itemId);

private:
    static void AboutNotifier(BrADMItemRef item, BrADMNotifierRef notifier);
};
