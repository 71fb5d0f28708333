/*
 * Builds the books folder and its *.acb search pattern from the host's install folder, reusing
 * that folder's trailing separator.
 */
#include "libraries/BooksFolder.h"

BooksFolder BooksFolderOf(std::string_view installFolder) {
    if (installFolder.empty()) return {};
    const char separator = installFolder.back();
    if (separator != '\\' && separator != '/') return {};
    BooksFolder books;
    books.folder = std::string(installFolder) + "Presets" + separator + "Color Books" + separator;
    books.pattern = books.folder + "*.acb";
    return books;
}
