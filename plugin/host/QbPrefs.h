// Keeps the picker window's settings from one host call to the next, as the
// raw data field 'Qb06' of a descriptor in the host's persistent registry.
// A missing, unreadable or wrongly sized block means defaults; a failed
// write is ignored. Neither is shown to the user.
#pragma once

#include "host/HostMemory.h"
#include "host/PrefsBlock.h"
#include "host/StoredData.h"

class Settings_Window;

class QbPrefs : public HostObject {
public:
    explicit QbPrefs(Settings_Window* window);
    // Releases the registry's suites.
    virtual ~QbPrefs();

    // Reads the stored block when asked (defaults when that fails; values
    // the window cannot use fall back to their defaults one by one), then
    // applies it to the window.
    void LoadAndApply(bool readStored);
    // Collects the window's state into the block and writes it to the host.
    void Store();

    const PrefsBlock& Block() const { return fBlock; }

    static constexpr const char* kRegistryKey = "4F72FCD0-E952-11D8-A01B-0030657D12DD";
    static constexpr uint32_t kDataKey = 0x51623036; // 'Qb06'

private:
    bool Read();
    bool Write();
    StoredData fStore;
    PrefsBlock fBlock;
    Settings_Window* fWindow;
};
