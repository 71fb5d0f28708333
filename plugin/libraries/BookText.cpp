#include "libraries/BookText.h"

std::size_t BookTextLength(const char16_t* text) {
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

std::size_t CopyBookText(char16_t* dest, std::size_t capacity, const char16_t* source,
                         std::size_t n) {
    if (capacity == 0) return 0;
    std::size_t len = 0;
    while (len < n && len + 1 < capacity && source[len] != 0) ++len;
    // A high surrogate whose partner was cut off would be a broken character.
    if (len > 0 && len < n && source[len] != 0 && source[len - 1] >= 0xD800 &&
        source[len - 1] <= 0xDBFF)
        --len;
    for (std::size_t i = 0; i < len; ++i) dest[i] = source[i];
    dest[len] = 0;
    return len;
}

void AppendBookText(char16_t* dest, std::size_t capacity, const char16_t* source) {
    std::size_t used = 0;
    while (used < capacity && dest[used] != 0) ++used;
    if (used >= capacity) return;
    CopyBookText(dest + used, capacity - used, source, BookTextLength(source));
}
