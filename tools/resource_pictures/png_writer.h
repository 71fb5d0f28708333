// A minimal PNG writer: 8-bit RGBA, the image data in uncompressed deflate
// blocks. Enough to look at small generated pictures.
#ifndef BRINDEL_TOOLS_PNG_WRITER_H
#define BRINDEL_TOOLS_PNG_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

// pixels: width x height, rows top to bottom, 0xAARRGGBB. False when the file
// cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);

#endif
