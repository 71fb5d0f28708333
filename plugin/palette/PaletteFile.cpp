/*
 * Writes a palette as a version 1 swatch file: a 4-byte header, then one 10-byte record per
 * colour, each HVC colour converted to RGB by HvcRecordToRgb.
 */
#include "palette/PaletteFile.h"

#include <algorithm>
#include <cstdio>

#include "colour/HvcConversions.h"

namespace {

void PutU16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v >> 8);
    at[1] = static_cast<uint8_t>(v);
}

} // namespace

int32_t WritePaletteFile(const char* path, std::span<const HvcColor> palette, int32_t space) {
    if (path == nullptr) return kPaletteFileOk;
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return kPaletteFileCannotOpen;
    uint8_t header[4];
    PutU16(header, 1);
    PutU16(header + 2, static_cast<uint32_t>(palette.size() & 0xFFFF));
    bool ok = std::fwrite(header, sizeof header, 1, file) == 1;
    for (size_t i = 0; ok && i < palette.size(); ++i) {
        const RgbColor rgb = HvcRecordToRgb(space, palette[i]);
        uint8_t record[10] = {};
        for (int c = 0; c < 3; ++c)
            PutU16(record + 2 + 2 * c, static_cast<uint32_t>(ColorByte(rgb, c)) * 257);
        ok = std::fwrite(record, sizeof record, 1, file) == 1;
    }
    // Buffered data reaches the device only at close; a close that fails lost it.
    if (std::fclose(file) != 0) ok = false;
    return ok ? kPaletteFileOk : kPaletteFileWriteFailed;
}
