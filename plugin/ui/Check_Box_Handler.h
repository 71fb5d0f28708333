// A check box whose clicks go to a handler of the picker window's colour hub.
#pragma once

#include "ui/Control_Runner.h"

class ColorPlaneSelector;

class Check_Box_Handler : public Control_Runner {
public:
    using Handler = void (*)(ColorPlaneSelector* hub, Check_Box_Handler* box);

    Check_Box_Handler(Dialog_Runner* window, int32_t itemId, Handler handler);
    ~Check_Box_Handler() override = default;

    // The host shows the box's own state.
    void Update() override {}
    // Calls the handler on a user change.
    void Notify(BrADMNotifierRef notifier) override;

    bool IsChecked() const;
    void SetChecked(bool checked);

private:
    Handler fHandler;
};
