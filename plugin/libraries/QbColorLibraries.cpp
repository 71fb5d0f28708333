/*
 * Builds the catalogue once from the books folder and keeps one slot per .acb file that reads at
 * scan time. Each slot holds the file's path in the host's form and its book; CurrentBook does the
 * full read on demand, and the slot's loaded flag records that it succeeded.
 */
#include "libraries/QbColorLibraries.h"

#include "brindel/platform_suite.h"
#include "host/QbSystemRegistry.h"
#include "libraries/BooksFolder.h"
#include "libraries/QbColorbook.h"
#include "platform/SystemServices.h"

#include <algorithm>

struct QbColorLibraries::Book_Slot {
    std::string path;
    QbColorbook book;
    // Set only by a successful full read in CurrentBook.
    bool loaded = false;
};

namespace {

// Longer answers are not used: the paths built on them would not fit the
// platform's path buffers.
constexpr std::size_t kMaxPath = 4096;

// The platform reads the path with "/" separators only.
std::string OpenablePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace

QbColorLibraries::QbColorLibraries() {
    const std::unique_ptr<QbSystemRegistry> registry(
        new QbSystemRegistry(BR_REGISTRY_LOCAL_MACHINE));
    // The install folder comes from the local machine's registry entry for the host application.
    Scan(registry->ApplicationPath("Photoshop"));
}

QbColorLibraries::QbColorLibraries(const char* installFolder) { Scan(installFolder); }

QbColorLibraries::~QbColorLibraries() = default;

void QbColorLibraries::Scan(const char* installFolder) {
    if (fScanned || installFolder == nullptr) return;
    const std::string_view install(installFolder);
    if (install.size() >= kMaxPath) return;
    const BooksFolder books = BooksFolderOf(install);
    if (books.folder.empty()) return;
    fFolder = books.folder;
    // The stored path keeps the host's separators; it is converted again at each open.
    for (const std::string& name : platform::FindFiles(OpenablePath(books.folder), ".acb")) {
        auto slot = std::make_unique<Book_Slot>();
        slot->path = books.folder + name;
        if (slot->path.size() >= kMaxPath) continue;
        // A file this read rejects is left out, so book indices count only readable books.
        if (!slot->book.Load(OpenablePath(slot->path).c_str(), true)) continue;
        fSlots.push_back(std::move(slot));
    }
    fScanned = true;
}

bool QbColorLibraries::Title(int32_t i, char16_t (&title)[kBookTextUnits]) const {
    if (i < 0 || i >= Count()) return false;
    CopyBookText(title, kBookTextUnits, fSlots[static_cast<std::size_t>(i)]->book.Title(),
                 kBookTextUnits);
    return true;
}

QbColorbook* QbColorLibraries::CurrentBook() {
    if (fCurrent < 0 || fCurrent >= Count()) return nullptr;
    Book_Slot& slot = *fSlots[static_cast<std::size_t>(fCurrent)];
    // A failed full read leaves loaded false, so the next call reads again; the book is returned
    // either way.
    if (!slot.loaded) slot.loaded = slot.book.Load(OpenablePath(slot.path).c_str(), false);
    return &slot.book;
}

bool QbColorLibraries::IsLoaded(int32_t i) const {
    return i >= 0 && i < Count() && fSlots[static_cast<std::size_t>(i)]->loaded;
}
