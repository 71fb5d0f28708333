#include "host/HostColourCodec.h"

#include "brindel/colour_services.h"

#include <algorithm>

namespace host {

namespace {

int32_t RoundHalfUp(float value) { return static_cast<int32_t>(value + 0.5f); }

int16_t Clamp8(int32_t value) { return static_cast<int16_t>(std::clamp(value, 0, 255)); }

uint16_t Widen8(int32_t value) { return static_cast<uint16_t>(Clamp8(value) * 257); }

// The host's Lab components are signed hundredths carried in unsigned slots.
int32_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

// Out-of-range values saturate rather than wrap into the opposite sign.
uint16_t Unsigned(int32_t value) {
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(value, -32768, 32767)));
}

} // namespace

void DecodeHostColour(int16_t space, const uint16_t host[4], int16_t record[4]) {
    switch (space) {
    case BR_SPACE_RGB:
    case BR_SPACE_CMYK:
        for (int i = 0; i < 4; ++i) record[i] = static_cast<int16_t>(host[i] >> 8);
        break;
    case BR_SPACE_HSB:
        record[0] =
            static_cast<int16_t>(RoundHalfUp(static_cast<float>(host[0]) * 360.0f / 65535.0f));
        record[1] = static_cast<int16_t>(host[1] >> 8);
        record[2] = static_cast<int16_t>(host[2] >> 8);
        record[3] = static_cast<int16_t>(host[3]);
        break;
    case BR_SPACE_LAB:
        record[0] =
            Clamp8(RoundHalfUp(static_cast<float>(Signed(host[0]) / 100) * 255.0f / 100.0f));
        record[1] = Clamp8(Signed(host[1]) / 100 + 128);
        record[2] = Clamp8(Signed(host[2]) / 100 + 128);
        record[3] = static_cast<int16_t>(host[3]);
        break;
    default:
        for (int i = 0; i < 4; ++i) record[i] = static_cast<int16_t>(host[i]);
        break;
    }
}

void EncodeHostColour(int16_t space, const int16_t record[4], uint16_t host[4]) {
    switch (space) {
    case BR_SPACE_RGB:
    case BR_SPACE_CMYK:
        for (int i = 0; i < 4; ++i) host[i] = Widen8(record[i]);
        break;
    case BR_SPACE_HSB:
        // A hue outside 0..360 must not wrap round to an unrelated one.
        host[0] = static_cast<uint16_t>(std::clamp(record[0] * 65535 / 360, 0, 65535));
        host[1] = Widen8(record[1]);
        host[2] = Widen8(record[2]);
        host[3] = static_cast<uint16_t>(record[3]);
        break;
    case BR_SPACE_LAB:
        host[0] = Unsigned(RoundHalfUp(static_cast<float>(record[0]) * 100.0f / 255.0f) * 100);
        host[1] = Unsigned(record[1] * 100 - 12800);
        host[2] = Unsigned(record[2] * 100 - 12800);
        host[3] = static_cast<uint16_t>(record[3]);
        break;
    default:
        for (int i = 0; i < 4; ++i) host[i] = static_cast<uint16_t>(record[i]);
        break;
    }
}

} // namespace host
