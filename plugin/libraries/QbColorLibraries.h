// The catalogue of colour books the libraries window offers: every .acb
// file in the host's books folder whose header reads, in name order. A book
// is read in full the first time it becomes the current book, and again
// after a full read that failed. Only headers are held for the books never
// shown, so a folder of thousands of books costs little.
#pragma once

#include "host/HostMemory.h"
#include "libraries/BookText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QbColorbook;

class QbColorLibraries : public HostObject {
public:
    // Asks the host where it is installed, then scans its books folder.
    QbColorLibraries();
    // Scans the books folder under installFolder (an answer as the host
    // gives it, ending with its separator); null or empty: no books.
    explicit QbColorLibraries(const char* installFolder);
    virtual ~QbColorLibraries();
    QbColorLibraries(const QbColorLibraries&) = delete;
    QbColorLibraries& operator=(const QbColorLibraries&) = delete;

    int32_t Count() const { return static_cast<int32_t>(fSlots.size()); }
    // Copies the title of book i; false, copying nothing, when there is no book i.
    bool Title(int32_t i, char16_t (&title)[kBookTextUnits]) const;
    // The current index becomes i, or 0 when i is negative.
    void SetCurrent(int32_t i) { fCurrent = i < 0 ? 0 : i; }
    int32_t CurrentIndex() const { return fCurrent; }
    // The current book, read in full first when it is not yet; null when the
    // current index names no book.
    QbColorbook* CurrentBook();
    // True once book i has been read in full successfully.
    bool IsLoaded(int32_t i) const;

    const std::string& Folder() const { return fFolder; }
    bool Scanned() const { return fScanned; }

private:
    struct Book_Slot;
    void Scan(const char* installFolder);

    bool fScanned = false;
    std::vector<std::unique_ptr<Book_Slot>> fSlots;
    int32_t fCurrent = 0;
    std::string fFolder;
};
