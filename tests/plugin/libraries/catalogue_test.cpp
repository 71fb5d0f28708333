// The catalogue of colour books: where the books folder lies under the
// host's answer, which files it lists, and when books are read in full.
#include "FakeHostTest.h"
#include "books_folder_fixture.h"

#include "libraries/BooksFolder.h"
#include "libraries/QbColorLibraries.h"
#include "libraries/QbColorbook.h"

#include <array>
#include <fstream>

namespace {

using fixtures::CodedBook;
using fixtures::InstallFolder;

std::u16string TitleOf(const QbColorLibraries& catalogue, int32_t i) {
    char16_t title[kBookTextUnits] = {};
    if (!catalogue.Title(i, title)) return u"<none>";
    return title;
}

// Serialises a book into a string for WriteBytes, so tests can damage the bytes before writing
// them.
std::string BookBytes(const acb::Book& book) {
    const std::vector<uint8_t> bytes = acb::Serialize(book);
    return std::string(bytes.begin(), bytes.end());
}

// BooksFolderOf appends Presets and Color Books using the separator the answer ends in. An answer
// without a trailing separator, or an empty one, gives an empty folder and pattern, while a bare
// "/" still names a folder.
TEST(BooksFolder, KeepsTheFormOfTheHostsAnswer) {
    struct Case {
        const char* answer;
        const char* folder;
        const char* pattern;
    };
    const std::array<Case, 5> cases{{
        {"/opt/editor/", "/opt/editor/Presets/Color Books/",
         "/opt/editor/Presets/Color Books/*.acb"},
        {"C:\\Program Files\\Adobe\\Photoshop CS2\\",
         "C:\\Program Files\\Adobe\\Photoshop CS2\\Presets\\Color Books\\",
         "C:\\Program Files\\Adobe\\Photoshop CS2\\Presets\\Color Books\\*.acb"},
        {"/opt/editor", "", ""}, // an answer without its separator names no folder
        {"", "", ""},
        {"/", "/Presets/Color Books/", "/Presets/Color Books/*.acb"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const BooksFolder books = BooksFolderOf(c.answer);
        EXPECT_EQ(books.folder, c.folder);
        EXPECT_EQ(books.pattern, c.pattern);
    }
}

// Each test gets its own install folder, which is removed when the test ends.
class Catalogue : public FakeHostTest {
protected:
    InstallFolder install;
};

// Only .acb files with a header that reads are listed. A wrong signature, another extension and a
// directory named x.acb are all left out. Order follows the file names byte by byte, so upper case
// sorts first.
TEST_F(Catalogue, ListsTheBooksWhoseHeaderReadsInNameOrder) {
    install.Write("b.acb", CodedBook("Second", 5, 4));
    install.Write("a.acb", CodedBook("First", 5, 4));
    install.Write("C.ACB", CodedBook("Third", 5, 4));
    acb::Book wrongSignature = CodedBook("Not a book", 5, 4);
    std::string bytes = BookBytes(wrongSignature);
    bytes[0] = 'X';
    install.WriteBytes("d.acb", bytes);
    install.Write("e.txt", CodedBook("Not listed", 5, 4));
    std::filesystem::create_directory(install.Books() / "x.acb");

    QbColorLibraries catalogue(install.Answer().c_str());
    ASSERT_EQ(catalogue.Count(), 3);
    EXPECT_EQ(TitleOf(catalogue, 0), u"Third"); // "C.ACB" sorts before "a.acb"
    EXPECT_EQ(TitleOf(catalogue, 1), u"First");
    EXPECT_EQ(TitleOf(catalogue, 2), u"Second");
    EXPECT_EQ(TitleOf(catalogue, 3), u"<none>");
    EXPECT_EQ(TitleOf(catalogue, -1), u"<none>");
    EXPECT_TRUE(catalogue.Scanned());
}

// Swapping the trailing '/' for a backslash makes the folder use backslashes too. Five colours in
// pages of four give two pages.
TEST_F(Catalogue, AWindowsAnswerFindsTheSameFolder) {
    install.Write("a.acb", CodedBook("First", 5, 4));
    std::string answer = install.Answer();
    answer.back() = '\\';
    QbColorLibraries catalogue(answer.c_str());
    EXPECT_EQ(catalogue.Folder(), answer + "Presets\\Color Books\\");
    ASSERT_EQ(catalogue.Count(), 1);
    QbColorbook* book = catalogue.CurrentBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->PageCount(), 2);
}

// The default constructor finds the install path through the registry's fixed version key. With
// the registry cleared it finds nothing and reports that it has not scanned.
TEST_F(Catalogue, FindsTheFolderThroughTheHostsRegistryAnswer) {
    install.Write("a.acb", CodedBook("First", 5, 4));
    H().registry[std::to_string(BR_REGISTRY_LOCAL_MACHINE) +
                 "|SOFTWARE\\Adobe\\Photoshop\\9.0\\|ApplicationPath"] = install.Answer();
    QbColorLibraries found;
    EXPECT_EQ(found.Count(), 1);
    H().registry.clear();
    QbColorLibraries none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.Scanned());
}

// An empty books folder, a missing folder, a null answer and an answer over 4096 characters each
// give no books.
TEST_F(Catalogue, NoBooksFromAMissingOrEmptyFolderOrAnOverlongAnswer) {
    EXPECT_EQ(QbColorLibraries(install.Answer().c_str()).Count(), 0);
    EXPECT_EQ(QbColorLibraries("/no/such/folder/").Count(), 0);
    EXPECT_EQ(QbColorLibraries(nullptr).Count(), 0);
    const std::string overlong = std::string(4096, 'a') + "/";
    EXPECT_EQ(QbColorLibraries(overlong.c_str()).Count(), 0);
}

// Ten colours in pages of four give three pages. Only the book that is shown is read in full, and
// later requests return the same pointer.
TEST_F(Catalogue, CurrentBookIsReadInFullOnFirstUseOnly) {
    install.Write("a.acb", CodedBook("First", 10, 4));
    install.Write("b.acb", CodedBook("Second", 3, 4));
    QbColorLibraries catalogue(install.Answer().c_str());
    EXPECT_FALSE(catalogue.IsLoaded(0));
    EXPECT_FALSE(catalogue.IsLoaded(1));
    QbColorbook* first = catalogue.CurrentBook();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PageCount(), 3);
    EXPECT_TRUE(catalogue.IsLoaded(0));
    EXPECT_FALSE(catalogue.IsLoaded(1)) << "books never shown hold their header only";

    // Once read, the book stays as read even when its file goes.
    std::filesystem::remove(install.Books() / "a.acb");
    EXPECT_EQ(catalogue.CurrentBook(), first);
    EXPECT_EQ(first->PageCount(), 3);

    // After a negative index the current index is 0; index 2, one past the end, gives a null book.
    // Book 1's three colours fill one page.
    catalogue.SetCurrent(-5);
    EXPECT_EQ(catalogue.CurrentIndex(), 0);
    catalogue.SetCurrent(2);
    EXPECT_EQ(catalogue.CurrentBook(), nullptr);
    catalogue.SetCurrent(1);
    ASSERT_NE(catalogue.CurrentBook(), nullptr);
    EXPECT_EQ(catalogue.CurrentBook()->PageCount(), 1);
}

// A book damaged after its header shows what could be read, and is read
// again on the next request, so a repaired file is picked up.
TEST_F(Catalogue, AFailedFullReadIsTriedAgain) {
    const acb::Book whole = CodedBook("Damaged", 10, 4);
    acb::Layout layout;
    const std::vector<uint8_t> bytes = acb::Serialize(whole, &layout);
    // Cut in the middle of the sixth colour: the second page loses two entries,
    // and the third page has none, which fails the read.
    install.WriteBytes("a.acb",
                       std::string(bytes.begin(), bytes.begin() + layout.colorStarts[5] + 3));
    QbColorLibraries catalogue(install.Answer().c_str());
    ASSERT_EQ(catalogue.Count(), 1);
    QbColorbook* book = catalogue.CurrentBook();
    ASSERT_NE(book, nullptr);
    // A failed full read still returns the book holding what was read, but IsLoaded stays false.
    EXPECT_FALSE(catalogue.IsLoaded(0));
    EXPECT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->EntryCount(1), 1);

    // Rewriting the whole file and asking again reads it anew, because the earlier full read
    // failed.
    install.Write("a.acb", whole);
    book = catalogue.CurrentBook();
    EXPECT_TRUE(catalogue.IsLoaded(0));
    EXPECT_EQ(book->PageCount(), 3);
}

// A file removed after the scan still gives a book, with no pages but titled from its header. A
// file cut to four colours gives one page.
TEST_F(Catalogue, AFileGoneOrCutBetweenScanAndReadShowsWhatReads) {
    install.Write("a.acb", CodedBook("Vanishing", 10, 4));
    const acb::Book cut = CodedBook("Cut", 10, 4);
    acb::Layout layout;
    const std::vector<uint8_t> bytes = acb::Serialize(cut, &layout);
    install.Write("b.acb", cut);
    QbColorLibraries catalogue(install.Answer().c_str());
    ASSERT_EQ(catalogue.Count(), 2);

    std::filesystem::remove(install.Books() / "a.acb");
    QbColorbook* vanished = catalogue.CurrentBook();
    ASSERT_NE(vanished, nullptr);
    EXPECT_EQ(vanished->PageCount(), 0);
    EXPECT_EQ(TitleOf(catalogue, 0), u"Vanishing");

    install.WriteBytes("b.acb", std::string(bytes.begin(), bytes.begin() + layout.colorStarts[4]));
    catalogue.SetCurrent(1);
    QbColorbook* shortened = catalogue.CurrentBook();
    ASSERT_NE(shortened, nullptr);
    EXPECT_EQ(shortened->PageCount(), 1);
}

// The folder is listed when a catalogue is built, so a book added later shows only in a new
// catalogue.
TEST_F(Catalogue, EachCatalogueScansAfresh) {
    install.Write("a.acb", CodedBook("First", 5, 4));
    QbColorLibraries before(install.Answer().c_str());
    install.Write("b.acb", CodedBook("Second", 5, 4));
    QbColorLibraries after(install.Answer().c_str());
    EXPECT_EQ(before.Count(), 1);
    EXPECT_EQ(after.Count(), 2);
}

// Damaged and odd files among good books: the good ones are listed, a large
// file costs a bounded read of its start, and nothing is read in full
// until it is shown.
TEST_F(Catalogue, OddFilesAmongBooksAreLeftOut) {
    install.Write("good.acb", CodedBook("Good", 5, 4));
    install.WriteBytes("empty.acb", "");
    install.WriteBytes("short.acb", "8BCB");
    // 64 MiB of one repeated byte, which must be rejected from its first bytes alone.
    std::string garbage(64u << 20, '\x5a');
    install.WriteBytes("huge.acb", garbage);
    std::string hugeBook = BookBytes(CodedBook("Huge", 5, 4));
    // A valid book padded with zeros to 64 MiB is listed, and reading it in full still gives two
    // pages.
    hugeBook.resize(64u << 20, '\0');
    install.WriteBytes("huge-book.acb", hugeBook);
    install.WriteBytes("unreadable.acb", BookBytes(CodedBook("Unreadable", 5, 4)));
    std::filesystem::permissions(install.Books() / "unreadable.acb", std::filesystem::perms::none);
    // A directory symlink back to the books folder, named like a book, must be left out without
    // recursing into it.
    std::filesystem::create_directory_symlink(install.Books(), install.Books() / "loop.acb");

    QbColorLibraries catalogue(install.Answer().c_str());
    std::vector<std::u16string> titles;
    for (int32_t i = 0; i < catalogue.Count(); ++i) titles.push_back(TitleOf(catalogue, i));
    // A reader with every permission (root) still reads the unreadable file.
    std::vector<std::u16string> expected{u"Good", u"Huge"};
    if (titles.size() == 3) expected.push_back(u"Unreadable");
    EXPECT_EQ(titles, expected);
    catalogue.SetCurrent(1);
    QbColorbook* huge = catalogue.CurrentBook();
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->PageCount(), 2);
}

// Ten thousand copies of a 200-colour book are listed without any of them being read in full. 200
// colours in pages of eight give 25 pages once the last book is shown.
TEST_F(Catalogue, TenThousandBooksAreListedFromTheirHeaders) {
    const std::string bytes = BookBytes(CodedBook("Many", 200, 8));
    constexpr int kBooks = 10000;
    for (int i = 0; i < kBooks; ++i) install.WriteBytes("book" + std::to_string(i) + ".acb", bytes);
    QbColorLibraries catalogue(install.Answer().c_str());
    ASSERT_EQ(catalogue.Count(), kBooks);
    // ASSERT stops at the first loaded book instead of reporting up to ten thousand failures.
    for (int32_t i = 0; i < kBooks; ++i) ASSERT_FALSE(catalogue.IsLoaded(i)) << i;
    catalogue.SetCurrent(kBooks - 1);
    ASSERT_NE(catalogue.CurrentBook(), nullptr);
    EXPECT_EQ(catalogue.CurrentBook()->PageCount(), 25);
}

} // namespace
