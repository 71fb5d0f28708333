// The four fills that paint one channel plane of an RGB or Lab bitmap
// directly: each writes every byte of [begin, end), rows of rowBytes bytes
// from the top. With webSafe set the written bytes are snapped to the
// web-safe levels (SplitFill never snaps).
#pragma once

#include <cstdint>

// Row values 255, 254, ... from the top (a byte counter: row 256 is 255 again).
void RampDown(uint8_t* begin, uint8_t* end, int32_t rowBytes, bool webSafe);
// 0, 1, 2, ... across every row (restarted at each row, wrapping as a byte).
void RampAcross(uint8_t* begin, uint8_t* end, int32_t rowBytes, bool webSafe);
// The low byte of v everywhere.
void UniformFill(uint8_t* begin, uint8_t* end, int32_t rowBytes, int32_t v, bool webSafe);
// In every row the first rowBytes / 2 bytes take k, the rest the low byte of v.
void SplitFill(uint8_t* begin, uint8_t* end, int32_t rowBytes, uint8_t k, int32_t v);
