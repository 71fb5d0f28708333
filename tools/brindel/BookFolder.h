// The colour books the picker offers: every *.acb in the host install
// folder's "Presets/Color Books/" that reads as a book. One function
// stands in for the picker's catalogue, so the catalogue can take its
// place without touching the commands.
#pragma once

#include "hostapp/app/install_folder.h" // brhost::defaultInstallFolder, the host's default

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QbColorbook;

namespace brindel {

struct InstalledBook {
    std::filesystem::path file;
    std::string title; // UTF-8
};

std::filesystem::path BooksFolderOf(const std::filesystem::path& installFolder);

// The books whose header reads, sorted by file name. Nothing for a folder
// that does not exist.
std::vector<InstalledBook> InstalledBooks(const std::filesystem::path& installFolder);

// NAME as a path to a book file (when it names an existing file or holds
// a "/"), or as the title of an installed book (exactly, else ignoring
// case). Nothing, with a one-line reason, when there is no such book.
std::optional<std::filesystem::path>
FindBook(std::string_view name, const std::filesystem::path& installFolder, std::string* error);

// Reads the whole book. False, with a one-line reason, when the file is
// missing, no colour book, or damaged (the colours cannot all be read).
bool LoadWholeBook(const std::filesystem::path& file, QbColorbook& book, std::string* error);

} // namespace brindel
