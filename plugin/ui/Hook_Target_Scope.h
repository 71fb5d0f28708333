// Makes a window the mouse watch's target for the span of its modal run and
// restores the previous target when the run ends, however it ends.
#pragma once

#include "ui/Dialog_Runner.h"

class Hook_Target_Scope {
public:
    explicit Hook_Target_Scope(Dialog_Runner* target) : fPrevious(Dialog_Runner::HookTarget()) {
        Dialog_Runner::SetHookTarget(target);
    }
    ~Hook_Target_Scope() { Dialog_Runner::SetHookTarget(fPrevious); }
    Hook_Target_Scope(const Hook_Target_Scope&) = delete;
    Hook_Target_Scope& operator=(const Hook_Target_Scope&) = delete;

private:
    Dialog_Runner* fPrevious;
};
