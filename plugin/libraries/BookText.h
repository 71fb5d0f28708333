#pragma once
// UTF-16 texts of the colour books live in fixed fields of kBookTextUnits
// code units, terminator included. Copies into them are cut to fit, never
// split a surrogate pair, and always terminate.

#include <cstddef>

constexpr std::size_t kBookTextUnits = 64;

// Copies n units of source (stopping early at a terminator) into a field of
// capacity units; returns the units copied.
std::size_t CopyBookText(char16_t* dest, std::size_t capacity, const char16_t* source,
                         std::size_t n);

// Appends the terminated source to the terminated text in a field of
// capacity units, cutting as CopyBookText does.
void AppendBookText(char16_t* dest, std::size_t capacity, const char16_t* source);

std::size_t BookTextLength(const char16_t* text);

// The terminated text as UTF-8 (what the host's drawer and lists take), cut
// at a whole character to fit size bytes with the terminator; a lone
// surrogate becomes U+FFFD.
void BookTextToUtf8(const char16_t* text, char* out, std::size_t size);
