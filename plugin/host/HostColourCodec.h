// The host hands colours over as four 16-bit components; the plug-in keeps
// them at 8-bit scales (see colour/ColorRecord.h). The mapping for each of
// the host's spaces is the sdk's (brindel/colour_codec.h), which the host
// uses too.
#pragma once

#include <cstdint>

namespace host {

void DecodeHostColour(int16_t space, const uint16_t host[4], int16_t record[4]);
void EncodeHostColour(int16_t space, const int16_t record[4], uint16_t host[4]);

} // namespace host
