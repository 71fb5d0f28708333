/*
 * Reads colour book strings through a ByteReader. ReadUnits brings in a bounded copy of the units.
 * The two public readers then pick out the key and value, or the colour name, by the last '/' and
 * the last '='.
 */
#include "libraries/BookStrings.h"

#include <algorithm>

namespace {

// Reads count units, keeping the first kMaxBookStringUnits in text; answers
// the units kept, or -1 when the file holds fewer.
long ReadUnits(ByteReader& reader, std::size_t count, char16_t (&text)[kMaxBookStringUnits]) {
    // This check comes before anything is read, so a file that is too short leaves the reader
    // where it was.
    if (count > reader.Remaining() / 2) return -1;
    const std::size_t kept = std::min(count, kMaxBookStringUnits);
    for (std::size_t i = 0; i < kept; ++i) {
        uint16_t unit = 0;
        reader.ReadU16(unit);
        text[i] = static_cast<char16_t>(unit);
    }
    // For example, a count of 1500 keeps 1024 units and skips the other 476, which is 952 bytes.
    reader.Skip((count - kept) * 2);
    return static_cast<long>(kept);
}

long LastIndexOf(const char16_t* text, long n, char16_t c) {
    for (long i = n - 1; i >= 0; --i)
        if (text[i] == c) return i;
    return -1;
}

// Replaces the first two-unit marker with sign, closing up the gap.
void ReplaceFirst(char16_t* text, char16_t marker, char16_t sign) {
    for (std::size_t i = 0; text[i] != 0; ++i) {
        if (text[i] == u'^' && text[i + 1] == marker) {
            // The sign takes the caret's place, and the rest of the text shifts left by one over
            // the marker letter, terminator included: "A^RB" becomes "A®B".
            text[i] = sign;
            for (std::size_t j = i + 1; text[j] != 0; ++j) text[j] = text[j + 1];
            return;
        }
    }
}

} // namespace

bool ReadKeyedBookString(ByteReader& reader, const char16_t* expectedKey, char16_t* value) {
    uint32_t count = 0;
    if (!reader.ReadU32(count) || count > 0xFFFF) return false;
    char16_t text[kMaxBookStringUnits];
    const long n = ReadUnits(reader, count, text);
    if (n < 0) return false;
    const long slash = LastIndexOf(text, n, u'/');
    const long equals = LastIndexOf(text, n, u'=');
    // The '=' must come after the last '/', so a '/' inside the value makes this check fail.
    if (slash < 0 || equals < slash) return false;
    const long keyLength = equals - slash - 1;
    const std::size_t expectedLength = BookTextLength(expectedKey);
    if (static_cast<std::size_t>(keyLength) != expectedLength ||
        !std::equal(text + slash + 1, text + equals, expectedKey))
        return false;
    if (value) {
        // Cut first, then replace: a mark the cut splits stays as it is.
        CopyBookText(value, kBookTextUnits, text + equals + 1,
                     static_cast<std::size_t>(n - equals - 1));
        ReplaceFirst(value, u'R', u'\u00AE');
        ReplaceFirst(value, u'C', u'\u00A9');
    }
    return true;
}

bool ReadBookColorName(ByteReader& reader, std::size_t unitCount,
                       char16_t (&name)[kBookTextUnits]) {
    char16_t text[kMaxBookStringUnits];
    const long n = ReadUnits(reader, unitCount, text);
    if (n < 0) return false;
    // With no '=', LastIndexOf gives -1 and the name starts at unit 0.
    const long start = LastIndexOf(text, n, u'=') + 1;
    CopyBookText(name, kBookTextUnits, text + start, static_cast<std::size_t>(n - start));
    return true;
}
