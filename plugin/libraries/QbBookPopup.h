// The book popup (item 1002): one entry per catalogued book, titled as the
// book. It restores the book chosen last time from the host's registry,
// hands a new choice to the window, and stores the choice when it goes.
#pragma once

#include "ui/Control_Runner.h"

class QbColorLibraries;

class QbBookPopup : public Control_Runner {
public:
    // Lists the books and restores the remembered choice: no stored choice,
    // or one of another size, chooses book 0; a stored index naming no book
    // selects no entry and leaves book 0 current.
    QbBookPopup(Dialog_Runner* window, int32_t itemId, QbColorLibraries* catalogue);
    // Stores the chosen entry (-1: none) for the next time.
    ~QbBookPopup() override;

    void Update() override {}
    // The user chose a book.
    void Notify(BrADMNotifierRef notifier) override;

    // The selected entry, or -1.
    int32_t SelectedEntry() const;

    static constexpr const char* kRegistryKey = "4F72FCD0-E952-11D8-A01B-0030657D12DB";
    static constexpr uint32_t kDataKey = 0x5162426B; // 'QbBk'

private:
    void RestoreChoice();
    void StoreChoice() noexcept;

    QbColorLibraries* fCatalogue;
};
