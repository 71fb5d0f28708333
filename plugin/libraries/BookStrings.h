#pragma once
// The strings of a colour book: a u32 unit count, then that many UTF-16
// code units, big-endian. Only the first kMaxBookStringUnits units are
// looked at; the rest of a longer string is skipped, so the next field is
// read from where it really starts. A count whose high half is set, or one
// larger than the bytes left, marks a damaged file.

#include <cstddef>

#include "libraries/BookText.h"
#include "libraries/ByteReader.h"

constexpr std::size_t kMaxBookStringUnits = 1024;

// A keyed string ".../<key>=<value>": true when it reads whole and its key
// (between the last "/" and the last "=") is expectedKey. With a destination,
// the value (after the last "=") is stored with its first "^R" and "^C"
// replaced by the registered and copyright signs.
bool ReadKeyedBookString(ByteReader& reader, const char16_t* expectedKey, char16_t* value);

// A colour name of unitCount units (the count already read): the text after
// its last "=", or all of it. False when the file is too short for it.
bool ReadBookColorName(ByteReader& reader, std::size_t unitCount, char16_t (&name)[kBookTextUnits]);
