/*
 * Finds colour books on disk and loads them. InstalledBooks scans the install folder's books
 * folder for regular .acb files whose header loads, and sorts them by file name. FindBook resolves
 * a NAME either as a path or against those titles. LoadWholeBook first checks that the file opens,
 * then loads the header, then every colour, so each failure gets its own reason.
 */
#include "BookFolder.h"

#include "Arguments.h"
#include "TextEncoding.h"
#include "libraries/QbColorbook.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace brindel {

namespace {

// Lowercases ASCII letters only; other bytes, UTF-8 sequences included, pass through unchanged, so
// title matching ignores case only for A to Z.
std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

bool IsBookFile(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.is_regular_file(ec) && Lower(entry.path().extension().string()) == ".acb";
}

} // namespace

std::filesystem::path BooksFolderOf(const std::filesystem::path& installFolder) {
    return installFolder / "Presets" / "Color Books";
}

std::vector<InstalledBook> InstalledBooks(const std::filesystem::path& installFolder) {
    std::vector<InstalledBook> books;
    std::error_code ec;
    std::filesystem::directory_iterator it(BooksFolderOf(installFolder), ec), end;
    // An error opening or advancing the iterator ends the scan quietly, which gives an empty list
    // for a missing folder.
    for (; !ec && it != end; it.increment(ec)) {
        if (!IsBookFile(*it)) continue;
        QbColorbook book;
        if (!book.Load(it->path().c_str(), true)) continue; // the picker leaves such files out too
        books.push_back({it->path(), Utf16ToUtf8(book.Title())});
    }
    std::sort(books.begin(), books.end(), [](const InstalledBook& a, const InstalledBook& b) {
        return a.file.filename() < b.file.filename();
    });
    return books;
}

std::optional<std::filesystem::path>
FindBook(std::string_view name, const std::filesystem::path& installFolder, std::string* error) {
    std::error_code ec;
    const std::filesystem::path asPath(name);
    // NAME is a path when it holds a "/" or names an existing regular file; such a NAME is never
    // looked up as a title.
    if (name.find('/') != std::string_view::npos || std::filesystem::is_regular_file(asPath, ec)) {
        if (std::filesystem::exists(asPath, ec)) return asPath;
        *error = "no colour book " + Quoted(name) + ": no such file";
        return std::nullopt;
    }
    const std::vector<InstalledBook> books = InstalledBooks(installFolder);
    // Exact titles win over case-insensitive ones; within each pass the first book in file-name
    // order is taken.
    for (const InstalledBook& book : books)
        if (book.title == name) return book.file;
    for (const InstalledBook& book : books)
        if (Lower(book.title) == Lower(name)) return book.file;
    *error = "no colour book titled " + Quoted(name) + " in " +
             Quoted(BooksFolderOf(installFolder).string()) + " (brindel books lists them)";
    return std::nullopt;
}

bool LoadWholeBook(const std::filesystem::path& file, QbColorbook& book, std::string* error) {
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        *error =
            "cannot read the colour book " + Quoted(file.string()) + ": " + std::strerror(errno);
        return false;
    }
    probe.close();
    if (!book.Load(file.c_str(), true)) {
        *error = Quoted(file.string()) + " is not a colour book (.acb) that can be read";
        return false;
    }
    if (!book.Load(file.c_str(), false)) {
        *error = "the colour book " + Quoted(file.string()) +
                 " is damaged: its colours cannot all be read";
        return false;
    }
    return true;
}

} // namespace brindel
