// Text between the encodings brindel meets: UTF-8 on the command line and
// in text formats, UTF-16 in colour books and binary swatch formats.
#pragma once

#include <string>
#include <string_view>

namespace brindel {

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Invalid bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

} // namespace brindel
