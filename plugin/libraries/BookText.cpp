/*
 * Small helpers for null-terminated UTF-16 text: finding its length, a bounded copy and an append
 * that never split a surrogate pair, and conversion to UTF-8.
 */
#include "libraries/BookText.h"

std::size_t BookTextLength(const char16_t* text) {
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

std::size_t CopyBookText(char16_t* dest, std::size_t capacity, const char16_t* source,
                         std::size_t n) {
    // A zero capacity leaves no room even for the terminator, so nothing is written.
    if (capacity == 0) return 0;
    std::size_t len = 0;
    while (len < n && len + 1 < capacity && source[len] != 0) ++len;
    // A high surrogate whose partner was cut off would be a broken character.
    if (len > 0 && len < n && source[len] != 0 && source[len - 1] >= 0xD800 &&
        source[len - 1] <= 0xDBFF)
        --len;
    // For example, capacity 4 and n 5 stop len at 3. If unit 2 is a high surrogate and unit 3 is
    // still present, len drops to 2.
    for (std::size_t i = 0; i < len; ++i) dest[i] = source[i];
    dest[len] = 0;
    return len;
}

void AppendBookText(char16_t* dest, std::size_t capacity, const char16_t* source) {
    std::size_t used = 0;
    while (used < capacity && dest[used] != 0) ++used;
    // A destination with no terminator within capacity is left untouched.
    if (used >= capacity) return;
    CopyBookText(dest + used, capacity - used, source, BookTextLength(source));
}

void BookTextToUtf8(const char16_t* text, char* out, std::size_t size) {
    if (out == nullptr || size == 0) return;
    std::size_t used = 0;
    for (std::size_t i = 0; text != nullptr && text[i] != 0; ++i) {
        char32_t c = text[i];
        // A surrogate pair combines into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. An unpaired surrogate becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        char bytes[4];
        std::size_t n = 0;
        if (c < 0x80) {
            bytes[n++] = static_cast<char>(c);
        } else if (c < 0x800) {
            bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes[n++] = static_cast<char>(0xF0 | (c >> 18));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        // A character that would not fit along with the terminator ends the output there, so no
        // character is ever half-written.
        if (used + n + 1 > size) break;
        for (std::size_t k = 0; k < n; ++k) out[used++] = bytes[k];
    }
    out[used] = '\0';
}
