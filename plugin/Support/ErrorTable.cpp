/*
 * Maps the support library's error codes to fixed texts through a small constant table searched in
 * order.
 */
#include "Support/ErrorTable.h"

#include <array>

namespace Support {

namespace {

// One code and its text. The texts are string literals, so the pointers handed out stay valid for
// the whole run.
struct ErrorEntry {
    int32_t code;
    const char* text;
};

// The wording, typos and all, is what users of earlier versions have seen.
constexpr std::array<ErrorEntry, 19> kErrors{{
    {0, "No Error"},
    {1, "Bad function parameter(s)"},
    {2, "No more samples to process"},
    {3, "No sample data to process at all!"},
    {4, "Too many inputs"},
    {5, "No input connection"},
    {6, "No output connection"},
    {7, "Corrupt audio chain"},
    {8, "Corrupt audio data - bad file format?"},
    {9, "Value is out of range"},
    {10, "You gave me garbage input, thanks..."},
    {11, "Data already exists..."},
    {12, "Unsupported file format (image or audio)"},
    {13, "Unavailable resource"},
    {14, "Can't load!"},
    {15, "Out of memory!"},
    {16, "Invalid Sampling Rate!"},
    {17, "Not implemented, what are we doing here?!"},
    {0x7FFFFFFF, "Generic unknown Error"},
}};

} // namespace

// Scans linearly and returns the first match: ErrorText(9) gives "Value is out of range", and
// ErrorText(18) gives "Unknown Error".
const char* ErrorText(int32_t code) {
    for (const ErrorEntry& entry : kErrors) {
        if (entry.code == code) return entry.text;
    }
    return "Unknown Error";
}

} // namespace Support
