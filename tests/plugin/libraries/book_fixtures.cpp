/*
 * Builds Lab test books with the colour-book writer and wraps serialising and loading them. Reader
 * tests can then make bytes, and load a QbColorbook from memory, in one call each.
 */
#include "book_fixtures.h"

#include "libraries/QbColorbook.h"

namespace fixtures {

acb::Book LabBook(int colours, uint16_t pageSize) {
    acb::Book book = acb::MakeBook("test", u"Test Book", u"Pre ", u" Post", u"Colours for tests");
    book.pageSize = pageSize;
    book.colorType = acb::kLab;
    for (int i = 0; i < colours; ++i) {
        acb::BookColor c;
        // Appended rather than "C" + to_string(i): g++ 12 at -O3 warns
        // falsely (-Wrestrict) on the prepending form.
        c.name = acb::Utf8ToUtf16(std::string("C").append(std::to_string(i)));
        c.code = std::string("K").append(std::to_string(i));
        // For i = 3 the components are (3, 131, 125, 0). The uint8_t casts wrap the second
        // component from i = 128 and the third from i = 129.
        c.components = {static_cast<uint8_t>(i), static_cast<uint8_t>(128 + i),
                        static_cast<uint8_t>(128 - i), 0};
        book.colors.push_back(c);
    }
    return book;
}

std::vector<uint8_t> Bytes(const acb::Book& book, acb::Layout* layout) {
    return acb::Serialize(book, layout);
}

bool Load(QbColorbook& book, const std::vector<uint8_t>& bytes, bool headerOnly) {
    return book.LoadFromBytes(bytes.data(), bytes.size(), headerOnly);
}

// Copies up to the first zero unit, so the argument must be terminated.
std::u16string Text(const char16_t* terminated) { return std::u16string(terminated); }

} // namespace fixtures
