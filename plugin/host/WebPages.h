// The maker's web pages, opened in the user's browser through the host.
#pragma once

#include "brindel/types.h"

#include <cstdint>

namespace host {

// Opens web page i (0 the support page, 1 the home page), read from the
// string list resources::kWebPageStrings + i. Nothing happens in the
// elements editor, nor when the address cannot be read or the host has no
// browser service.
void OpenWebPage(BrPluginRef plugin, int32_t page);

} // namespace host
