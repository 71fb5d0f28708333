/*
 * The picker's colour in the host's 16-bit encoding, and the same colour at
 * the plug-in's 8-bit scales (those of the colour services). Both sides of
 * the interface decode and encode with these functions, so a colour handed
 * over and back reads the same on either side.
 *
 *   RGB, CMYK  decode: the high byte.  encode: clamp 0..255, x 257.
 *   HSB        hue is a fraction of 65535 in the host's encoding and degrees
 *              here: decoded x 360 / 65535 rounded half up (0..360), encoded
 *              x 65535 / 360 truncated (clamped so it cannot wrap); S and B
 *              as RGB, negatives encoding as 0.
 *   Lab        hundredths in the host's encoding (L 0..10000, a and b
 *              -12800..12700, signed in unsigned slots): L / 100 truncated,
 *              then x 255 / 100 rounded half up, clamped; a, b / 100
 *              truncated + 128, clamped. Encoding: L x 100 / 255 rounded half
 *              up, then x 100; a, b x 100 - 12800, saturating.
 *   others     copied unchanged.
 *
 * Rounding half up adds 0.5 in single precision and truncates. The fourth
 * component of HSB and Lab is copied unchanged both ways.
 *
 * Small inline functions rather than declarations only: the one place both
 * the plug-in and the host can share them.
 */
#ifndef BRINDEL_COLOUR_CODEC_H
#define BRINDEL_COLOUR_CODEC_H

#include "brindel/colour_services.h"

#include <stdint.h>

static inline int32_t br_codec_round_half_up(float value) {
    return (int32_t)(value + 0.5f);
}

static inline int32_t br_codec_clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

static inline int16_t br_codec_clamp8(int32_t value) {
    return (int16_t)br_codec_clamp(value, 0, 255);
}

static inline uint16_t br_codec_widen8(int32_t value) {
    return (uint16_t)(br_codec_clamp8(value) * 257);
}

/* Signed hundredths carried in an unsigned slot, and back (saturating, so an
   out-of-range value does not wrap into the opposite sign). */
static inline int32_t br_codec_signed(uint16_t value) {
    return (int16_t)value;
}

static inline uint16_t br_codec_unsigned(int32_t value) {
    return (uint16_t)(int16_t)br_codec_clamp(value, -32768, 32767);
}

static inline void br_decode_host_colour(int16_t space, const uint16_t host[4], int16_t record[4]) {
    int i;
    switch (space) {
    case BR_SPACE_RGB:
    case BR_SPACE_CMYK:
        for (i = 0; i < 4; ++i)
            record[i] = (int16_t)(host[i] >> 8);
        break;
    case BR_SPACE_HSB:
        record[0] = (int16_t)br_codec_round_half_up((float)host[0] * 360.0f / 65535.0f);
        record[1] = (int16_t)(host[1] >> 8);
        record[2] = (int16_t)(host[2] >> 8);
        record[3] = (int16_t)host[3];
        break;
    case BR_SPACE_LAB:
        record[0] = br_codec_clamp8(br_codec_round_half_up((float)(br_codec_signed(host[0]) / 100) * 255.0f / 100.0f));
        record[1] = br_codec_clamp8(br_codec_signed(host[1]) / 100 + 128);
        record[2] = br_codec_clamp8(br_codec_signed(host[2]) / 100 + 128);
        record[3] = (int16_t)host[3];
        break;
    default:
        for (i = 0; i < 4; ++i)
            record[i] = (int16_t)host[i];
        break;
    }
}

static inline void br_encode_host_colour(int16_t space, const int16_t record[4], uint16_t host[4]) {
    int i;
    switch (space) {
    case BR_SPACE_RGB:
    case BR_SPACE_CMYK:
        for (i = 0; i < 4; ++i)
            host[i] = br_codec_widen8(record[i]);
        break;
    case BR_SPACE_HSB:
        host[0] = (uint16_t)br_codec_clamp(record[0] * 65535 / 360, 0, 65535);
        host[1] = br_codec_widen8(record[1]);
        host[2] = br_codec_widen8(record[2]);
        host[3] = (uint16_t)record[3];
        break;
    case BR_SPACE_LAB:
        host[0] = br_codec_unsigned(br_codec_round_half_up((float)record[0] * 100.0f / 255.0f) * 100);
        host[1] = br_codec_unsigned(record[1] * 100 - 12800);
        host[2] = br_codec_unsigned(record[2] * 100 - 12800);
        host[3] = (uint16_t)record[3];
        break;
    default:
        for (i = 0; i < 4; ++i)
            host[i] = (uint16_t)record[i];
        break;
    }
}

#endif
