/*
 * The constructor makes a randomly named root in the system temp folder with Presets/Color Books
 * inside it. Write and WriteBytes put files into that books folder, and the destructor deletes the
 * whole tree. CodedBook fills a book whose names, codes and components all follow from each
 * colour's index.
 */
#include "books_folder_fixture.h"

#include <cstdio>
#include <fstream>
#include <random>

namespace fixtures {

InstallFolder::InstallFolder() {
    std::random_device random;
    fRoot = std::filesystem::temp_directory_path() /
            ("brindel-books-" + std::to_string(random()) + "-" + std::to_string(random()));
    fBooks = fRoot / "Presets" / "Color Books";
    std::filesystem::create_directories(fBooks);
}

InstallFolder::~InstallFolder() {
    std::error_code error;
    // Restores owner rights on the root before removal. The error_code overloads report failure
    // through error instead of throwing, so the destructor does not throw.
    std::filesystem::permissions(fRoot, std::filesystem::perms::owner_all, error);
    std::filesystem::remove_all(fRoot, error);
}

std::filesystem::path InstallFolder::Write(const std::string& file, const acb::Book& book) const {
    const std::filesystem::path path = fBooks / file;
    acb::WriteBytes(acb::Serialize(book), path.string());
    return path;
}

std::filesystem::path InstallFolder::WriteBytes(const std::string& file,
                                                const std::string& bytes) const {
    const std::filesystem::path path = fBooks / file;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

acb::Book CodedBook(const std::string& title, int colours, uint16_t pageSize, uint16_t colorType) {
    acb::Book book =
        acb::MakeBook("coded", acb::Utf8ToUtf16(title), u"", u"", u"Coded colours for tests");
    book.pageSize = pageSize;
    book.colorType = colorType;
    for (int i = 0; i < colours; ++i) {
        acb::BookColor c;
        c.name = acb::Utf8ToUtf16(std::string("Colour ").append(std::to_string(i)));
        char code[16];
        // i % 100000 keeps five digits: 42 gives "00042" and 123456 gives "23456".
        std::snprintf(code, sizeof code, "%05d", i % 100000);
        c.code = code;
        const auto low = static_cast<uint8_t>(i % 256);
        if (colorType == acb::kCmyk)
            c.components = {low, 255, 255, static_cast<uint8_t>(255 - low)};
        else c.components = {low, 128, static_cast<uint8_t>(128 - i % 64), 0};
        book.colors.push_back(c);
    }
    return book;
}

} // namespace fixtures
