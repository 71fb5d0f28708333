/*
 * Thin wrappers that pass each conversion between host and record components to the sdk codec
 * unchanged.
 */
#include "host/HostColourCodec.h"

#include "brindel/colour_codec.h"

namespace host {

void DecodeHostColour(int16_t space, const uint16_t host[4], int16_t record[4]) {
    br_decode_host_colour(space, host, record);
}

void EncodeHostColour(int16_t space, const int16_t record[4], uint16_t host[4]) {
    br_encode_host_colour(space, record, host);
}

} // namespace host
