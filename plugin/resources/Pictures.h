// The painters of the module's bitmaps and cursor image, each with the size
// of the canvas it expects. Bitmaps.cpp paints each once, at first use.
#ifndef BRINDEL_RESOURCES_PICTURES_H
#define BRINDEL_RESOURCES_PICTURES_H

#include "resources/Canvas.h"

namespace resources {

inline constexpr int kLogoWidth = 104, kLogoHeight = 55;
inline constexpr int kAboutPictureWidth = 350, kAboutPictureHeight = 218;
inline constexpr int kHelpIconSize = 25;
inline constexpr int kWarningIconSize = 13;
inline constexpr int kSortIconSize = 16;
inline constexpr int kCursorSize = 32;
inline constexpr int kEyedropperHotX = 2, kEyedropperHotY = 15;

void PaintLogo(Canvas& canvas);
void PaintAboutPicture(Canvas& canvas);
void PaintHelpIcon(Canvas& canvas);
void PaintHvcWarningIcon(Canvas& canvas);   // circular sign with "!"
void PaintGamutWarningIcon(Canvas& canvas); // triangle with "!"
void PaintWebWarningIcon(Canvas& canvas);   // cube
// order 0..5: HVC, HCV, CHV, CVH, VCH, VHC.
void PaintSortIcon(Canvas& canvas, int order);
void PaintEyedropper(Canvas& canvas);

} // namespace resources

#endif
