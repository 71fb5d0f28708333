/*
 * Keeps the book popup and the catalogue's current book in step. The constructor fills the list
 * with the catalogue's titles in UTF-8, then reads the stored index and makes it the selected
 * entry and the current book; a user change goes to the window's ChooseBook, and the destructor
 * writes the selected index back.
 */
#include "libraries/QbBookPopup.h"

#include "host/AdmSuiteTable.h"
#include "host/HostProcedureGuard.h"
#include "host/StoredData.h"
#include "libraries/BookText.h"
#include "libraries/QbColorLibraries.h"
#include "ui/Window_Links.h"

namespace {

// The index is kept as 4 bytes, least significant first.
constexpr int32_t kChoiceBytes = 4;

} // namespace

QbBookPopup::QbBookPopup(Dialog_Runner* window, int32_t itemId, QbColorLibraries* catalogue)
    : Control_Runner(window, itemId), fCatalogue(catalogue) {
    if (BrADMListRef list = adm::Item().getList(fItem); list != nullptr && fCatalogue != nullptr) {
        for (int32_t i = 0; i < fCatalogue->Count(); ++i) {
            char16_t title[kBookTextUnits];
            // Each UTF-16 unit takes at most 3 UTF-8 bytes, so 64 units need 193 bytes with the
            // terminator.
            char text[kBookTextUnits * 3 + 1];
            // The index is in range, so Title always copies.
            fCatalogue->Title(i, title);
            BookTextToUtf8(title, text, sizeof text);
            adm::List().insertEntry(list, text);
        }
    }
    RestoreChoice();
}

QbBookPopup::~QbBookPopup() { StoreChoice(); }

void QbBookPopup::RestoreChoice() {
    uint8_t bytes[kChoiceBytes] = {};
    int32_t chosen = 0;
    // Bytes 02 00 00 00 read as index 2.
    if (StoredData(kRegistryKey, kDataKey).Read(bytes, kChoiceBytes))
        chosen = static_cast<int32_t>(
            static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
            static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    BrADMListRef list = adm::Item().getList(fItem);
    BrADMEntryRef entry = list != nullptr ? adm::List().getEntry(list, chosen) : nullptr;
    // A stored -1 or an index past the last book finds no entry.
    if (entry == nullptr) {
        if (fCatalogue != nullptr) fCatalogue->SetCurrent(0);
        return;
    }
    adm::Entry().select(entry, 1);
    if (fCatalogue != nullptr) fCatalogue->SetCurrent(chosen);
}

void QbBookPopup::StoreChoice() noexcept {
    host::GuardedCall([this] {
        const int32_t chosen = SelectedEntry();
        // No selection stores FF FF FF FF, which reads back as -1 and selects nothing.
        const auto bits = static_cast<uint32_t>(chosen);
        const uint8_t bytes[kChoiceBytes] = {
            static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
        StoredData(kRegistryKey, kDataKey).Write(bytes, kChoiceBytes);
    });
}

int32_t QbBookPopup::SelectedEntry() const {
    if (fItem == nullptr) return -1;
    BrADMListRef list = adm::Item().getList(fItem);
    BrADMEntryRef entry = list != nullptr ? adm::List().getActiveEntry(list) : nullptr;
    return entry != nullptr ? adm::Entry().getIndex(entry) : -1;
}

void QbBookPopup::Notify(BrADMNotifierRef notifier) {
    // Only a change the user makes passes the book on.
    if (!adm::Notifier().isNotifierType(notifier, BR_ADM_USER_CHANGED)) return;
    if (Libraries_Window_Link* window = LibrariesWindow()) window->ChooseBook(SelectedEntry());
}
