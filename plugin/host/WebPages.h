// The maker's web pages, opened in the user's browser through the host.
#pragma once

#include "brindel/types.h"

#include <cstdint>

namespace host {

// The string list holding web page 0 (the support page); page i is list
// kWebPageStrings + i.
constexpr int32_t kWebPageStrings = 16100;

// Opens web page i: nothing in the elements editor, nor when the address
// cannot be read or the host has no browser service.
void OpenWebPage(BrPluginRef plugin, int32_t page);

} // namespace host
