// What the preferences need of the window whose settings they keep: the
// window puts a block's settings into its controls, in the order they
// depend on each other, and reads its controls back into a block. Values
// the window has no control for stay in the block as they were.
#pragma once

struct PrefsBlock;

class Settings_Window {
public:
    virtual void ApplySettings(const PrefsBlock& block) = 0;
    virtual void CollectSettings(PrefsBlock& block) = 0;

protected:
    ~Settings_Window() = default;
};
