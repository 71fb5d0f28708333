#pragma once
// A colour book (.acb): a titled, paged collection of named spot colours.
// Load reads the file through a bounds-checked reader: every count and
// length is compared with the bytes left before it is acted on, pages are
// sized by what the file can still hold, and a damaged book loads what it
// can or fails cleanly. The file layout is described in the colour-book
// writer (tools/acb_writer/AcbWriter.h).

#include <cstddef>
#include <cstdint>

#include "Support/DynaArray.h"
#include "colour/ColorRecord.h"
#include "libraries/BookText.h"

// A colour-book position: page in the high 16 bits, entry in the low 16;
// a half of -1 means no entry.
using Book_Index = int32_t;

constexpr Book_Index MakeBookIndex(int32_t page, int32_t entry) {
    return static_cast<Book_Index>(static_cast<uint32_t>(static_cast<uint16_t>(page)) << 16 |
                                   static_cast<uint16_t>(entry));
}
constexpr int16_t BookIndexPage(Book_Index index) {
    return static_cast<int16_t>(static_cast<uint32_t>(index) >> 16);
}
constexpr int16_t BookIndexEntry(Book_Index index) { return static_cast<int16_t>(index & 0xFFFF); }
constexpr Book_Index kNoBookEntry = -1;

// One colour, kept as plain data so pages can hold it inline.
struct Book_Entry {
    char16_t name[kBookTextUnits];
    char code[7];  // the file's 6 code bytes, terminated
    int32_t space; // 0 RGB, 2 CMYK, 3 Lab: the host's colour-space codes
    int16_t components[4];
};

using Book_Page = DynaArray<Book_Entry>;

class QbColorbook {
public:
    QbColorbook();
    virtual ~QbColorbook();
    QbColorbook(const QbColorbook&) = delete;
    QbColorbook& operator=(const QbColorbook&) = delete;

    // Reads the book at path. headerOnly stops after the colour type; a full
    // load replaces the pages read before. True on success.
    bool Load(const char* path, bool headerOnly);
    bool LoadFromBytes(const uint8_t* data, std::size_t size, bool headerOnly);

    int32_t PageCount() const { return fPages.Count(); }
    // Throws the DynaArray range error for a page outside the book.
    int32_t EntryCount(int32_t page);
    // Copies the entry at index; false when there is none.
    bool GetEntry(Book_Index index, Book_Entry& entry);
    // The entry's colour in the book's space (the holder keeps its web-only
    // flag); false, leaving colour alone, when there is no such entry.
    bool GetEntryColor(Book_Index index, ColorRecord& colour);

    // Prefix, name and postfix in one field; empty when the entry does not exist.
    void GetDisplayName(Book_Index index, char16_t (&name)[kBookTextUnits]);

    // The entry nearest to the colour converted to the book's space (by
    // ColorDistance), ties to the earliest; kNoBookEntry for an empty book.
    Book_Index FindNearest(const ColorRecord& colour);
    // The first entry whose code contains text; kNoBookEntry when none does.
    Book_Index FindByCode(const char* text);

    void SetSelection(Book_Index index);
    Book_Index Selection() const { return MakeBookIndex(fSelectionPage, fSelectionEntry); }
    void SetCurrentPage(int16_t page) { fCurrentPage = page; }
    int16_t CurrentPage() const { return fCurrentPage; }

    const char16_t* Title() const { return fTitle; }
    const char16_t* Prefix() const { return fPrefix; }
    const char16_t* Postfix() const { return fPostfix; }
    int32_t ColorSpace() const { return fColorSpace; }
    uint16_t PageKeyOffset() const { return fPageKeyOffset; }

private:
    void DeletePages();
    bool CopyEntry(int32_t page, int32_t entry, Book_Entry& out);

    char16_t fTitle[kBookTextUnits] = {};
    char16_t fPrefix[kBookTextUnits] = {};
    char16_t fPostfix[kBookTextUnits] = {};
    int32_t fColorSpace = 3;
    uint16_t fPageKeyOffset = 0;
    int16_t fCurrentPage = 0;
    int16_t fSelectionEntry = -1;
    int16_t fSelectionPage = 0;
    DynaArray<Book_Page*> fPages{4};
};
