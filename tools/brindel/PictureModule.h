// brindel's side of the picture module (pictures/PictureApi.h): found
// beside the executable and loaded on the first picture.
#pragma once

#include "Swatches.h"

#include <string>

namespace brindel {

bool RenderSwatchSheet(const SwatchList& list, std::string* png, std::string* error);
// hue -1: the whole atlas; 0..255: one plane.
bool RenderAtlas(int hue, std::string* png, std::string* error);

} // namespace brindel
