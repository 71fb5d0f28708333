// The libraries window: opening on the nearest book colour, choosing books,
// the readout, the remembered book, and keys reaching the list.
#include "libraries_window_fixture.h"

#include "libraries/QbBookPopup.h"
#include "libraries/QbColorLibraries.h"
#include "libraries/QbColorList.h"
#include "resources/LibrariesItems.h"

#include <array>
#include <cstring>

namespace {

using fixtures::CodedBook;
using namespace LibrariesItem;

// Each test starts from three books written into the install folder before Open; popup entry 1 is
// "Inks" and entry 2 is the coded book "Codes".
class LibrariesWindow : public LibrariesWindowTest {
protected:
    void SetUp() override {
        LibrariesWindowTest::SetUp();
        // 24 entries on pages of 8 make three pages, so entry 13 is MakeBookIndex(1, 5) and the
        // last entry is MakeBookIndex(2, 7); the nearest-colour and arrow tests lean on that
        // layout.
        install.Write("a.acb", CodedBook("Lab Pages", 24, 8));
        install.Write("b.acb", CodedBook("Inks", 16, 8, acb::kCmyk));
        // 2000 entries are enough codes for "1", "10" and "100" to land on entries 1, 10 and 100;
        // its entry 13 is the same colour as the Lab book's entry 13.
        install.Write("c.acb", CodedBook("Codes", 2000, 8));
    }
    // The four value items sit at consecutive ids from kFirstReadoutValue; for a Lab book the
    // fourth is left empty.
    std::array<std::string, 4> Readout() {
        return {ItemOf(kFirstReadoutValue).text, ItemOf(kFirstReadoutValue + 1).text,
                ItemOf(kFirstReadoutValue + 2).text, ItemOf(kFirstReadoutValue + 3).text};
    }
    std::array<std::string, 4> Labels() {
        return {ItemOf(kFirstReadoutLabel).text, ItemOf(kFirstReadoutLabel + 1).text,
                ItemOf(kFirstReadoutLabel + 2).text, ItemOf(kFirstReadoutLabel + 3).text};
    }
};

TEST_F(LibrariesWindow, OpensOnTheNearestColourOfTheCurrentBook) {
    struct Case {
        const char* name;
        ColorRecord colour;
        Book_Index expected;
    };
    // Indexes are page and slot with 8 slots a page: entry 13 is MakeBookIndex(1, 5), entry 7 is
    // MakeBookIndex(0, 7), and the last entry, 23, is MakeBookIndex(2, 7), which the far-away
    // colour reaches.
    const std::array<Case, 3> cases{{
        {"a book colour selects itself", ColorRecord(kLabSpace, 13, 128, 115), MakeBookIndex(1, 5)},
        {"ties go to the earliest", ColorRecord(kLabSpace, 7, 128, 120), MakeBookIndex(0, 7)},
        {"far away", ColorRecord(kLabSpace, 255, 0, 0), MakeBookIndex(2, 7)},
    }};
    // The window is opened once, and each run matches afresh from the colour put into the state
    // just before it.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->color = c.colour;
        // The picker button ends the run and RunWith answers its id; the selection is read after
        // the run.
        EXPECT_EQ(RunWith([](fake::Dialog& d) { fake::Notify(*d.Find(kPicker)); }), kPicker);
        EXPECT_EQ(Selection(), c.expected);
        EXPECT_EQ(Book().CurrentPage(), BookIndexPage(c.expected))
            << "the list shows the selection's page";
        ColorRecord entry;
        ASSERT_TRUE(Book().GetEntryColor(c.expected, entry));
        // Opening on a book colour also writes that entry's colour back into the state.
        EXPECT_TRUE(SameColor(state->color, entry, false));
    }
}

TEST_F(LibrariesWindow, ButtonsEndTheRun) {
    Open();
    // Each id ends its own run; the hook target is the window only while a run goes on and is
    // cleared once it ends.
    for (int32_t id : {kOk, kCancel, kPicker}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(RunWith([&](fake::Dialog& d) {
                      EXPECT_EQ(Dialog_Runner::HookTarget(), window);
                      fake::Notify(*d.Find(id));
                  }),
                  id);
        EXPECT_EQ(Dialog_Runner::HookTarget(), nullptr);
    }
}

TEST_F(LibrariesWindow, ChoosingABookTakesItsNearestColourAtOnce) {
    // Lab 13, 128, 115 is entry 13 of the first book, so the window opens on MakeBookIndex(1, 5)
    // before any choice is made.
    state->color = ColorRecord(kLabSpace, 13, 128, 115);
    Open();
    RunWith([&](fake::Dialog& d) {
        ASSERT_EQ(ItemOf(kBookPopup).entries.size(), 3u);
        EXPECT_EQ(ItemOf(kBookPopup).entries[1]->text, "Inks");
        // Choosing popup entry 2 switches the catalogue at once without ending the run, and the
        // nearest entry of the new book is selected.
        fake::ChooseEntry(*d.Find(kBookPopup), 2);
        EXPECT_EQ(window->Catalogue()->CurrentIndex(), 2);
        EXPECT_EQ(Selection(), MakeBookIndex(1, 5))
            << "entry 13 of the coded book is the same colour";
        fake::ChooseEntry(*d.Find(kBookPopup), 1);
        // The Inks book is CMYK, so the state's colour changes space, and some entry is selected
        // rather than none.
        EXPECT_EQ(state->color.Space(), kCMYKSpace);
        EXPECT_NE(BookIndexEntry(Selection()), -1);
    });
}

TEST_F(LibrariesWindow, ReadoutShowsInkPercentagesOrLabValues) {
    Open();
    RunWith([&](fake::Dialog& d) {
        fake::ChooseEntry(*d.Find(kBookPopup), 1);
        // Ink bytes are stored inverted and shown as rounded percentages: C byte 8 gives (255 - 8)
        // * 100 / 255 = 96.9, shown 97, and K byte 247 gives 3.1, shown 3.
        window->List()->SelectEntry(MakeBookIndex(1, 0)); // entry 8: C byte 8, K byte 247
        EXPECT_EQ(Labels(), (std::array<std::string, 4>{"C:", "M:", "Y:", "K:"}));
        EXPECT_EQ(Readout(), (std::array<std::string, 4>{"97", "0", "0", "3"}));
        window->List()->SelectEntry(MakeBookIndex(0, 0)); // C byte 0, K byte 255
        EXPECT_EQ(Readout(), (std::array<std::string, 4>{"100", "0", "0", "0"}));

        fake::ChooseEntry(*d.Find(kBookPopup), 2);
        // Lab bytes show L scaled from 255 to 100 and a and b less 128: a 128 gives 0 and b 65
        // gives -63; the fourth label and value stay blank.
        window->List()->SelectEntry(MakeBookIndex(31, 7)); // entry 255: L 255, a 128, b 65
        EXPECT_EQ(Labels(), (std::array<std::string, 4>{"L:", "a:", "b:", ""}));
        EXPECT_EQ(Readout(), (std::array<std::string, 4>{"100", "0", "-63", ""}));
    });
}

TEST_F(LibrariesWindow, ArrowKeysCrossPagesAndStopAtTheEnds) {
    Open();
    RunWith([&](fake::Dialog& d) {
        struct Step {
            Book_Index from;
            int32_t key;
            Book_Index to;
        };
        // Key 31 moves down and 30 up: down from slot 7 goes to slot 0 of the next page, up from
        // slot 0 to slot 7 of the page before, and at the book's first and last entries the key is
        // taken but the selection stays.
        const std::array<Step, 6> steps{{
            {MakeBookIndex(0, 7), 31, MakeBookIndex(1, 0)},
            {MakeBookIndex(1, 0), 30, MakeBookIndex(0, 7)},
            {MakeBookIndex(1, 3), 31, MakeBookIndex(1, 4)},
            {MakeBookIndex(1, 3), 30, MakeBookIndex(1, 2)},
            {MakeBookIndex(0, 0), 30, MakeBookIndex(0, 0)},
            {MakeBookIndex(2, 7), 31, MakeBookIndex(2, 7)},
        }};
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << step.from << " key " << std::dec << step.key);
            window->List()->SelectEntry(step.from);
            EXPECT_TRUE(fake::Key(d, step.key));
            EXPECT_EQ(Selection(), step.to);
            EXPECT_EQ(Book().CurrentPage(), BookIndexPage(step.to));
            ColorRecord entry;
            // Each move also takes the new entry's colour into the state.
            Book().GetEntryColor(step.to, entry);
            EXPECT_TRUE(SameColor(state->color, entry, false));
        }
        // Keys that are no part of a code stay with the host: Return, Escape,
        // Tab, space, punctuation.
        for (int32_t key : {13, 27, 9, int32_t{' '}, int32_t{'.'}, int32_t{'-'}, 28, 29, 0xE9})
            EXPECT_FALSE(fake::Key(d, key)) << key;
    });
}

TEST_F(LibrariesWindow, TypingSelectsTheFirstCodeContainingTheTypedText) {
    Open();
    RunWith([&](fake::Dialog& d) {
        // The coded book's codes hold their entry number, so each longer text selects the first
        // entry whose code contains it: 1, then 10, then 100.
        fake::ChooseEntry(*d.Find(kBookPopup), 2);
        // Each key within a second of the one before: "1", "10", "100".
        EXPECT_TRUE(fake::Key(d, '1'));
        EXPECT_EQ(Selection(), MakeBookIndex(0, 1));
        // Gaps of 999 and then exactly 1000 ms still count as within a second, so the keys add to
        // the typed text; only a gap of 1001 ms starts over.
        fake::AdvanceClock(999);
        EXPECT_TRUE(fake::Key(d, '0'));
        EXPECT_EQ(Selection(), MakeBookIndex(1, 2));
        fake::AdvanceClock(1000);
        EXPECT_TRUE(fake::Key(d, '0'));
        EXPECT_EQ(Selection(), MakeBookIndex(12, 4)) << "entry 100, code 00100";
        EXPECT_STREQ(window->List()->TypedText(), "100");
        ColorRecord entry;
        Book().GetEntryColor(MakeBookIndex(12, 4), entry);
        EXPECT_TRUE(SameColor(state->color, entry, false));

        // A pause of more than a second starts a new search.
        fake::AdvanceClock(1001);
        EXPECT_TRUE(fake::Key(d, '7'));
        EXPECT_STREQ(window->List()->TypedText(), "7");
        EXPECT_EQ(Selection(), MakeBookIndex(0, 7));

        // Text no code contains selects nothing new, but the key is taken.
        fake::AdvanceClock(1001);
        // 'Z' starts a new search that matches no code; Key still answers true and the selection
        // from "7" is kept.
        EXPECT_TRUE(fake::Key(d, 'Z'));
        EXPECT_EQ(Selection(), MakeBookIndex(0, 7));

        // A run of keys longer than the typed text holds starts it again.
        for (int i = 0; i < 70; ++i) EXPECT_TRUE(fake::Key(d, 'a'));
        // Seventy keys overrun the typed text, which stays under 64 characters by starting again
        // rather than growing.
        EXPECT_LT(std::strlen(window->List()->TypedText()), 64u);
    });
}

TEST_F(LibrariesWindow, TheBookChoiceIsRememberedForTheNextWindow) {
    Open();
    // The stored choice is read only after Close, as the window is deleted at the end of a pick.
    RunWith([&](fake::Dialog& d) { fake::ChooseEntry(*d.Find(kBookPopup), 2); });
    Close();
    const auto& stored = H().descriptorRegistry[QbBookPopup::kRegistryKey][QbBookPopup::kDataKey];
    // The choice is kept as four bytes, lowest first: index 2 is 2, 0, 0, 0.
    EXPECT_EQ(stored, (std::vector<uint8_t>{2, 0, 0, 0}));
    Open();
    EXPECT_EQ(ItemOf(kBookPopup).selectedEntry, 2);
    EXPECT_EQ(window->Catalogue()->CurrentIndex(), 2);
    EXPECT_EQ(std::u16string(window->CurrentBook()->Title()), u"Codes");
}

TEST_F(LibrariesWindow, AStoredChoiceThatNamesNoBookFallsBackToTheFirst) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stored;
        int32_t selectedEntry;
    };
    // Only exactly four bytes count. Other lengths select popup entry 0; a value naming no book
    // (negative, 0x40000000, or 7 with three books) leaves the popup on -1, yet in each case the
    // catalogue falls back to book 0 and a current book is set.
    const std::array<Case, 7> cases{{
        {"a book", {1, 0, 0, 0}, 1},
        {"nothing stored", {}, 0},
        {"three bytes", {1, 0, 0}, 0},
        {"five bytes", {1, 0, 0, 0, 0}, 0},
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {"huge", {0x00, 0x00, 0x00, 0x40}, -1},
        {"a removed book", {7, 0, 0, 0}, -1},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        H().descriptorRegistry.erase(QbBookPopup::kRegistryKey);
        // "nothing stored" writes no data key at all, which is kept apart from storing an empty
        // vector.
        if (c.name != std::string("nothing stored"))
            H().descriptorRegistry[QbBookPopup::kRegistryKey][QbBookPopup::kDataKey] = c.stored;
        Open();
        EXPECT_EQ(ItemOf(kBookPopup).selectedEntry, c.selectedEntry);
        EXPECT_EQ(window->Catalogue()->CurrentIndex(), std::max(c.selectedEntry, 0));
        ASSERT_NE(window->CurrentBook(), nullptr);
        Close();
    }
}

TEST_F(LibrariesWindow, WithoutBooksTheListSaysSoAndTheColourStays) {
    // Removing the books folder leaves the catalogue empty, so there is no current book.
    std::filesystem::remove_all(install.Books());
    state->color = ColorRecord(kLabSpace, 1, 2, 3);
    Open();
    EXPECT_EQ(RunWith([&](fake::Dialog& d) {
                  EXPECT_TRUE(ItemOf(kBookPopup).entries.empty());
                  EXPECT_EQ(window->CurrentBook(), nullptr);
                  bool said = false;
                  for (const fake::DrawOp& op : DrawingOf(kColorList))
                      said =
                          said || (op.op == "drawTextInRect" && op.text == "No Color Books found.");
                  EXPECT_TRUE(said);
                  // With no book, presses and the arrow and code keys are still taken while space
                  // stays with the host; TakeColor and OK leave the state's colour as it was.
                  EXPECT_TRUE(Press(kColorList, 10, 40));
                  EXPECT_TRUE(Press(kPageSlider, 10, 250));
                  EXPECT_FALSE(fake::Key(d, ' '));
                  EXPECT_TRUE(fake::Key(d, 31));
                  EXPECT_TRUE(fake::Key(d, '1'));
                  window->TakeColor(ColorRecord(kRGBSpace, 9, 9, 9));
                  fake::Notify(*d.Find(kOk));
              }),
              kOk);
    EXPECT_TRUE(SameColor(state->color, ColorRecord(kLabSpace, 1, 2, 3), false));
    // The slider press left no repeat timer behind.
    EXPECT_TRUE(H().timers.empty());
}

TEST_F(LibrariesWindow, TheEyedropperSelectsTheNearestBookColour) {
    // A book written as 0.acb holding three greys; the selection check below shows the window
    // opens on it.
    install.Write("0.acb", [] {
        acb::Book book = CodedBook("Screen", 0, 4, acb::kRgb);
        for (uint8_t v : {0, 100, 200}) {
            acb::BookColor c;
            c.name = u"Grey";
            c.code = std::to_string(v);
            c.components = {v, v, v, 0};
            book.colors.push_back(c);
        }
        return book;
    }());
    Open();
    RunWith([&](fake::Dialog& d) {
        // A screen pixel of 180 is 20 from grey 200 and 80 from grey 100, so the eyedropper picks
        // slot 2 and the state takes its RGB colour.
        H().screenPixel[0] = H().screenPixel[1] = H().screenPixel[2] = 180;
        EXPECT_NE(fake::Mouse(BR_MSG_NC_LBUTTON_DOWN, BR_HIT_CLIENT, BrPoint{10, 10}), 0);
        EXPECT_EQ(Selection(), MakeBookIndex(0, 2));
        EXPECT_TRUE(SameColor(state->color, ColorRecord(kRGBSpace, 200, 200, 200), false));
        fake::Notify(*d.Find(kOk));
    });
}

} // namespace
