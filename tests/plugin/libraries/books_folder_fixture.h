// A host install folder of the test's own, with a "Presets/Color Books"
// folder to fill with books written by the colour-book writer.
#pragma once

#include "AcbWriter.h"

#include <filesystem>
#include <string>

namespace fixtures {

class InstallFolder {
public:
    InstallFolder();
    ~InstallFolder();
    InstallFolder(const InstallFolder&) = delete;
    InstallFolder& operator=(const InstallFolder&) = delete;

    // The answer the host gives: the folder with a trailing "/".
    std::string Answer() const { return fRoot.string() + "/"; }
    const std::filesystem::path& Books() const { return fBooks; }
    std::filesystem::path Write(const std::string& file, const acb::Book& book) const;
    std::filesystem::path WriteBytes(const std::string& file, const std::string& bytes) const;

private:
    std::filesystem::path fRoot;
    std::filesystem::path fBooks;
};

// A book titled title of `colours` colours in pages of pageSize, named
// "Colour <i>" and coded with i in five digits ("00042"). Lab books hold
// (i % 256, 128, 128 - i % 64); CMYK books (i % 256, 255, 255, 255 - i % 256).
acb::Book CodedBook(const std::string& title, int colours, uint16_t pageSize,
                    uint16_t colorType = acb::kLab);

} // namespace fixtures
