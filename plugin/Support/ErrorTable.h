// The support library's fixed table of error codes and their texts.
#pragma once

#include <cstdint>

namespace Support {

// The text for an error code; codes outside the table read "Unknown Error".
const char* ErrorText(int32_t code);

} // namespace Support
