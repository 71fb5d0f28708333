/*
 * The pictures brindel draws with Qt, kept in a module of their own
 * (brindel-pictures.so beside the executable) that brindel loads only when
 * a command asks for a PNG, so the other commands start without Qt.
 *
 * Both calls hand the PNG bytes to sink (possibly in several pieces) and
 * answer 0; on failure they answer 1 with a one-line reason in error.
 */
#ifndef BRINDEL_PICTURE_API_H
#define BRINDEL_PICTURE_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*BrindelPngSink)(void* context, const uint8_t* data, size_t size);

typedef struct BrindelSheetColour {
    uint8_t red, green, blue;
    const char* name; /* UTF-8 */
} BrindelSheetColour;

/*
 * A swatch sheet: a white page, the title at the top, then the colours in
 * rows of `columns` (1..16) cells, each a colour block with its name and
 * hexadecimal value below. Geometry in pixels: margin 16, title band 32,
 * cell 128 x 64 colour + 34 label, 8 between cells. The PNG carries the
 * text keys "Title" and "Colours" (the count).
 */
typedef int (*BrindelSwatchSheetPngProc)(const char* title, int columns,
                                         const BrindelSheetColour* colours, size_t count,
                                         BrindelPngSink sink, void* context, char* error,
                                         size_t errorSize);

/*
 * The HVC model as an atlas: for hue -1 the value x chroma plane of each
 * of the 40 hue pages, labelled; for a hue byte 0..255 that one plane four
 * times enlarged. Cells outside the model are hatched.
 */
typedef int (*BrindelAtlasPngProc)(int hue, BrindelPngSink sink, void* context, char* error,
                                   size_t errorSize);

#define BRINDEL_SWATCH_SHEET_PNG "BrindelSwatchSheetPng"
#define BRINDEL_ATLAS_PNG "BrindelAtlasPng"

#ifdef __cplusplus
}
#endif

#endif
