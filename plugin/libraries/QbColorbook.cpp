#include "libraries/QbColorbook.h"

#include <cstring>

#include "Support/SException.h"

QbColorbook::QbColorbook() = default;

QbColorbook::~QbColorbook() { DeletePages(); }

void QbColorbook::DeletePages() {
    for (int32_t i = 0; i < fPages.Count(); ++i) delete fPages.Get(i);
    fPages.RemoveRange(0, -1);
}

int32_t QbColorbook::EntryCount(int32_t page) { return fPages.Get(page)->Count(); }

bool QbColorbook::CopyEntry(int32_t page, int32_t entry, Book_Entry& out) {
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
    name[0] = 0;
    Book_Entry entry;
    if (!GetEntry(index, entry)) return;
    CopyBookText(name, kBookTextUnits, fPrefix, kBookTextUnits);
    AppendBookText(name, kBookTextUnits, entry.name);
    AppendBookText(name, kBookTextUnits, fPostfix);
}

Book_Index QbColorbook::FindNearestComponents(int32_t space, const int16_t (&components)[4]) {
    Book_Index best = kNoBookEntry;
    int64_t bestDistance = INT64_MAX;
    for (int32_t p = 0; p < fPages.Count(); ++p) {
        Book_Page* page = fPages.Get(p);
        for (int32_t e = 0; e < page->Count(); ++e) {
            const Book_Entry& entry = page->Get(e);
            int64_t distance = INT32_MAX;
            if (entry.space == space) {
                distance = 0;
                for (int i = 0; i < 4; ++i) {
                    const int64_t d = int64_t{components[i]} - entry.components[i];
                    distance += d * d;
                }
            }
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
    fCurrentPage = fSelectionPage;
}
