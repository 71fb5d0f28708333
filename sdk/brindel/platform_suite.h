/*
 * The Platform Suite: window-system and operating-system services that the
 * plug-in would otherwise take from the platform's own API. The mouse watch
 * keeps the platform's message codes so the plug-in's hook logic reads the
 * same everywhere.
 */
#ifndef BRINDEL_PLATFORM_SUITE_H
#define BRINDEL_PLATFORM_SUITE_H

#include "brindel/adm_types.h"
#include "brindel/pixel_map.h"

#define BR_PLATFORM_SUITE "Brindel Platform Suite"
#define BR_PLATFORM_SUITE_VERSION 1

/* Mouse messages delivered to the watch. */
enum {
    BR_MSG_NC_MOUSE_MOVE = 0xA0,
    BR_MSG_NC_LBUTTON_DOWN = 0xA1,
    BR_MSG_NC_LBUTTON_UP = 0xA2,
    BR_MSG_MOUSE_MOVE = 0x200,
    BR_MSG_LBUTTON_DOWN = 0x201,
    BR_MSG_LBUTTON_UP = 0x202,
};

/* Hit-test codes: where on a window the pointer is. */
enum {
    BR_HIT_NOWHERE = 0,
    BR_HIT_CLIENT = 1,
    BR_HIT_CAPTION = 2,
};

/* The action code: the watch may act on (and swallow) the event. */
#define BR_WATCH_ACTION 0

/*
 * Called for each mouse event on the host's windows other than the running
 * dialog while a watch is installed. Answers non-zero to swallow the event,
 * 0 to let the host handle it.
 */
typedef int32_t (*BrMouseWatchProc)(int32_t code, int32_t message, int32_t hitTest,
                                    BrPoint screenPoint);
typedef struct BrOpaque* BrMouseWatchRef;

typedef void (*BrTimerProc)(void* data);
typedef int32_t BrTimerId;

/* Message box flags. */
enum {
    BR_MESSAGE_BOX_WARNING = 0x30,
    BR_MESSAGE_BOX_TASK_MODAL = 0x2000,
};

/* Registry roots. */
#define BR_REGISTRY_LOCAL_MACHINE 0x80000002u

typedef struct BrPlatformSuite {
    /* The colour of the screen pixel at (x, y) (what the user sees there);
       false when it cannot be read. */
    BrBool (*getScreenPixel)(int32_t x, int32_t y, uint8_t rgb[3]);

    /* A drawing context on an item's window for display pixels; null when
       there is none. Balanced by releaseWindowContext. */
    BrDeviceContext (*getWindowContext)(BrWindowRef window);
    void (*releaseWindowContext)(BrWindowRef window, BrDeviceContext context);

    /* The mouse watch of the current thread; one at a time. */
    BrMouseWatchRef (*installMouseWatch)(BrMouseWatchProc proc);
    void (*removeMouseWatch)(BrMouseWatchRef watch);

    /* A repeating timer whose ticks run on the UI thread: first tick after
       firstDelayMs, then every periodMs. Answers 0 when it cannot start. */
    BrTimerId (*startTimer)(int32_t firstDelayMs, int32_t periodMs, BrTimerProc proc, void* data);
    void (*stopTimer)(BrTimerId timer);

    /* A modal message box with an OK button; caption null for the default. */
    void (*messageBox)(const char* text, const char* caption, int32_t flags);

    /* Reads the string value of key path under the root. Answers false when
       the key or value is missing or the value (with its terminator) does
       not fit in bufferSize bytes. */
    BrBool (*readRegistryString)(uint32_t rootKey, const char* keyPath, const char* valueName,
                                 char* buffer, int32_t bufferSize);

    /* The full path of the host process's main module, as the platform
       reports it (backslash separated). */
    void (*getHostModuleFileName)(char* buffer, int32_t maxLength);

    /* A line for the debugger's output. */
    void (*debugOutput)(const char* text);

    /* Milliseconds since an arbitrary start, wrapping at 2^32: the clock the
       host's timers run on (a test host may drive it by hand). */
    uint32_t (*getTickCount)(void);
} BrPlatformSuite;

#endif
