/*
 * Keeps a colour book's pages as heap-allocated Book_Page arrays held by raw pointer in fPages,
 * and answers lookups by Book_Index, which packs a page and an entry. Lookups go through
 * CopyEntry, which bounds-checks both halves, and GetEntryColor and GetDisplayName build on
 * GetEntry. The two searches scan pages in order and the entries within each page. SetSelection
 * also moves the current page.
 */
#include "libraries/QbColorbook.h"

#include <cstring>

#include "Support/SException.h"

QbColorbook::QbColorbook() = default;

QbColorbook::~QbColorbook() { DeletePages(); }

void QbColorbook::DeletePages() {
    // fPages owns its pages, so each is deleted before its pointer is removed.
    for (int32_t i = 0; i < fPages.Count(); ++i) delete fPages.Get(i);
    fPages.RemoveRange(0, -1);
}

int32_t QbColorbook::EntryCount(int32_t page) { return fPages.Get(page)->Count(); }

bool QbColorbook::CopyEntry(int32_t page, int32_t entry, Book_Entry& out) {
    // kNoBookEntry splits into page -1 and entry -1, so it fails this page test.
    if (page < 0 || page >= fPages.Count()) return false;
    Book_Page* p = fPages.Get(page);
    if (entry < 0 || entry >= p->Count()) return false;
    out = p->Get(entry);
    return true;
}

bool QbColorbook::GetEntry(Book_Index index, Book_Entry& entry) {
    return CopyEntry(BookIndexPage(index), BookIndexEntry(index), entry);
}

void QbColorbook::GetDisplayName(Book_Index index, char16_t (&name)[kBookTextUnits]) {
    // Emptied first so a missing entry answers an empty name.
    name[0] = 0;
    Book_Entry entry;
    if (!GetEntry(index, entry)) return;
    CopyBookText(name, kBookTextUnits, fPrefix, kBookTextUnits);
    AppendBookText(name, kBookTextUnits, entry.name);
    AppendBookText(name, kBookTextUnits, fPostfix);
}

bool QbColorbook::GetEntryColor(Book_Index index, ColorRecord& colour) {
    Book_Entry entry;
    if (!GetEntry(index, entry)) return false;
    colour.SetColor(entry.space, entry.components[0], entry.components[1], entry.components[2],
                    entry.components[3]);
    return true;
}

Book_Index QbColorbook::FindNearest(const ColorRecord& colour) {
    int16_t converted[4] = {};
    // Converted once, outside the loops, so every candidate is compared in the book's space.
    colour.ConvertTo(fColorSpace, converted, nullptr);
    const ColorRecord target(fColorSpace, converted[0], converted[1], converted[2], converted[3]);
    Book_Index best = kNoBookEntry;
    int64_t bestDistance = INT64_MAX; // above every distance, so the first entry always counts
    for (int32_t p = 0; p < fPages.Count(); ++p) {
        Book_Page* page = fPages.Get(p);
        for (int32_t e = 0; e < page->Count(); ++e) {
            const Book_Entry& entry = page->Get(e);
            const ColorRecord candidate(entry.space, entry.components[0], entry.components[1],
                                        entry.components[2], entry.components[3]);
            const int32_t distance = ColorDistance(target, candidate);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = MakeBookIndex(p, e);
            }
        }
    }
    return best;
}

Book_Index QbColorbook::FindByCode(const char* text) {
    if (text == nullptr) return kNoBookEntry;
    for (int32_t p = 0; p < fPages.Count(); ++p) {
        Book_Page* page = fPages.Get(p);
        for (int32_t e = 0; e < page->Count(); ++e)
            if (std::strstr(page->Get(e).code, text) != nullptr) return MakeBookIndex(p, e);
    }
    return kNoBookEntry;
}

void QbColorbook::SetSelection(Book_Index index) {
    fSelectionPage = BookIndexPage(index);
    fSelectionEntry = BookIndexEntry(index);
    // The current page follows the selection; selecting kNoBookEntry sets it to -1, which
    // DrawMarker draws as page 0.
    fCurrentPage = fSelectionPage;
}
