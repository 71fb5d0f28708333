// The colour list (item 1004): the current page of the current book as
// rows of a swatch with the colour's name under it, the selected row framed.
// A click, the up and down arrow keys or typing part of a colour's code
// selects an entry; selecting makes its colour the current colour.
#pragma once

#include "libraries/QbColorbook.h"
#include "ui/Custom_Draw_Control.h"

class QbColorList : public Custom_Draw_Control {
public:
    QbColorList(Dialog_Runner* window, int32_t itemId);
    ~QbColorList() override;

    bool Track(BrADMTrackerRef tracker) override;
    void Draw(BrADMDrawerRef drawer) override;

    // Makes the entry the book's selection and its colour the current
    // colour; nothing when the index names no entry or is the selection.
    void SelectEntry(Book_Index index);
    // A key stroke the window passes on; true when the list took it.
    bool HandleKey(BrADMTrackerRef tracker);
    // The same for a character as the tracker reports it (30 up, 31 down).
    bool HandleCharacter(int32_t character);

    // Row geometry in a list h pixels high showing n entries: rows start 4
    // pixels down; a click at y picks the row y / rowHeight, as the host's
    // list has always done.
    static int32_t RowHeight(int32_t h, int32_t n);
    static int32_t RowAt(int32_t y, int32_t h, int32_t n);

    const char* TypedText() const { return fTyped; }

    static constexpr const char* kNoBooksText = "No Color Books found.";
    // Type-to-select starts afresh after a pause longer than this.
    static constexpr uint32_t kTypingPauseMs = 1000;

private:
    QbColorbook* Book() const;
    void DrawPage(BrADMDrawerRef drawer, QbColorbook& book, const BrRect& local);
    bool TypeToSelect(char c);

    uint32_t fLastTyped = 0;
    char fTyped[64] = {};
};

// Entries on page p, 0 for a page the book does not have.
int32_t EntriesOnPage(QbColorbook& book, int32_t page);
