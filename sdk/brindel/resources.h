/*
 * Resources compiled into the plug-in module and the one lookup the host
 * calls to read them. Every resource is identified by a four-character type
 * and an id; its data stays owned by the module.
 *
 *   'PiPL' 16000  the property list: a sequence of properties, each
 *                 vendor (4, '8BIM'), key (4), id (4, 0), length (4),
 *                 data padded to a multiple of 4 bytes; preceded by a
 *                 version (4, 0) and a count (4). Little-endian; every
 *                 four-character code is a 32-bit value like the others.
 *                 The length counts the data without its padding (a C
 *                 string's length includes its terminating zero), so a
 *                 reader steps over the length rounded up to 4.
 *   'DLOG' id     a BrDialogTemplate.
 *   'STR#' id     a BrStringList. Entry (id, index) is the string
 *                 numbered id + index: each numbered string heads a list
 *                 that runs to the end of its group (16100, 16200, ...).
 *   'BMP ' id     a BrBitmap.
 *   'CURS' id     a BrCursor.
 *
 * The size answered is that of the data the pointer addresses: the property
 * list's bytes, or the size of the structure for the other types.
 */
#ifndef BRINDEL_RESOURCES_H
#define BRINDEL_RESOURCES_H

#include "brindel/types.h"

#define BR_RESOURCE_PIPL BR_FOURCC('P', 'i', 'P', 'L')
#define BR_RESOURCE_DIALOG BR_FOURCC('D', 'L', 'O', 'G')
#define BR_RESOURCE_STRINGS BR_FOURCC('S', 'T', 'R', '#')
#define BR_RESOURCE_BITMAP BR_FOURCC('B', 'M', 'P', ' ')
#define BR_RESOURCE_CURSOR BR_FOURCC('C', 'U', 'R', 'S')

#define BR_PIPL_ID 16000

/* Property keys the host reads from the property list. */
#define BR_PIPL_KIND BR_FOURCC('k', 'i', 'n', 'd')         /* data: '8BCM' */
#define BR_PIPL_NAME BR_FOURCC('n', 'a', 'm', 'e')         /* Pascal string */
#define BR_PIPL_CATEGORY BR_FOURCC('c', 'a', 't', 'g')     /* Pascal string */
#define BR_PIPL_VERSION BR_FOURCC('v', 'e', 'r', 's')      /* int32 */
#define BR_PIPL_HOST BR_FOURCC('h', 's', 't', 'n')         /* '8BIM' */
#define BR_PIPL_ENTRY_X86 BR_FOURCC('w', 'x', '8', '6')    /* C string */
#define BR_PIPL_PICKER_NAME BR_FOURCC('p', 'k', 'I', 'D')  /* Pascal string */
#define BR_PIPL_MODES BR_FOURCC('m', 'o', 'd', 'e')        /* bit field */
#define BR_PIPL_ENABLE BR_FOURCC('e', 'n', 'b', 'l')       /* C string */
#define BR_PIPL_KIND_PICKER BR_FOURCC('8', 'B', 'C', 'M')

/* Dialog item kinds. */
enum {
    BR_ITEM_PUSH_BUTTON = 1,
    BR_ITEM_DEFAULT_BUTTON = 2, /* a push button that Return presses */
    BR_ITEM_CHECK_BOX = 3,
    BR_ITEM_RADIO_BUTTON = 4,
    BR_ITEM_TEXT_EDIT = 5,      /* free text */
    BR_ITEM_NUMBER_EDIT = 6,    /* number with units and ranges */
    BR_ITEM_STATIC_TEXT = 7,
    BR_ITEM_PICTURE = 8,        /* shows bitmap resourceId; clickable */
    BR_ITEM_USER = 9,           /* drawn by the plug-in */
    BR_ITEM_SCROLL_BAR = 10,
    BR_ITEM_POPUP_SLIDER = 11,  /* small button opening a 0..100 slider */
    BR_ITEM_POPUP_LIST = 12,
    BR_ITEM_FRAME = 13,         /* grey frame */
};

/* Positions and sizes are dialog units: x * 3 / 2 and y * 7 / 4 pixels. */
typedef struct BrDialogItemTemplate {
    int32_t id;        /* -1 for items nobody addresses */
    int32_t kind;      /* BR_ITEM_... */
    int16_t x, y, width, height;
    const char* text;  /* UTF-8, may be null */
    int32_t resourceId;/* bitmap of a picture item, else 0 */
    uint32_t flags;    /* BR_ITEM_FLAG_... */
} BrDialogItemTemplate;

enum {
    BR_ITEM_FLAG_HIDDEN = 1,
    BR_ITEM_FLAG_DISABLED = 2,
    BR_ITEM_FLAG_VERTICAL = 4,  /* scroll bars */
    BR_ITEM_FLAG_RIGHT_ALIGNED = 8, /* static text */
};

typedef struct BrDialogTemplate {
    const char* title;
    const char* fontName;
    int16_t fontSize;
    int16_t x, y, width, height; /* dialog units */
    int32_t itemCount;
    const BrDialogItemTemplate* items;
} BrDialogTemplate;

/* A string list: the entries of one id, read by (id, index). */
typedef struct BrStringList {
    int32_t count;
    const char* const* strings; /* UTF-8 */
} BrStringList;

/* A bitmap: width x height pixels, rows top to bottom, 0xAARRGGBB each. */
typedef struct BrBitmap {
    int32_t width, height;
    const uint32_t* pixels;
} BrBitmap;

/* A cursor: a bitmap (alpha 0 transparent) and its hot spot. */
typedef struct BrCursor {
    BrBitmap image;
    int32_t hotX, hotY;
} BrCursor;

/*
 * The module's resource lookup: the resource of that type and id and its
 * size in bytes, or null when the module has none.
 */
typedef const void* (*BrFindResourceProc)(uint32_t type, int32_t id, uint32_t* size);
#define BR_FIND_RESOURCE_NAME "BrindelFindResource"

#endif
