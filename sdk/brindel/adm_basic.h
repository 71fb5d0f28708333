/* ADM Basic Suite: strings, alerts, cursor, number text and the save dialog. */
#ifndef BRINDEL_ADM_BASIC_H
#define BRINDEL_ADM_BASIC_H

#include "brindel/adm_types.h"

#define BR_ADM_BASIC_SUITE "ADM Basic Suite"
#define BR_ADM_BASIC_SUITE_VERSION 8

typedef struct BrADMBasicSuite {
    /* Copies entry index of string list id of the plug-in's string table into
       buffer (always terminated, cut to maxLength - 1); empty when missing. */
    void (*getIndexString)(BrPluginRef plugin, int32_t id, int32_t index, char* buffer,
                           int32_t maxLength);
    /* Shows a modal alert with the text and an OK button. */
    void (*alert)(const char* text);
    /* Non-zero when an error is pending; fills the error and its detail. */
    int32_t (*getPendingError)(int32_t* error, int32_t* detail);
    /* Shows the cursor resource of the plug-in until the pointer moves on. */
    void (*setCursor)(BrPluginRef plugin, int32_t resourceId);
    /* Reads a number (optionally signed, decimal); false when the text is
       not a number. */
    BrBool (*textToNumber)(const char* text, double* value);
    /* Writes the number with that many decimals (0: the shortest form) and
       the unit suffix. */
    void (*numberToText)(double value, int32_t precision, int32_t units, char* buffer,
                         int32_t maxLength);
    /* The standard save-file dialog. filter is "Description|*.ext"; the
       chosen path (ending in the filter's extension) goes to path. False
       when the user cancels; true with an empty path when the path chosen
       does not fit in maxLength bytes. */
    BrBool (*standardSaveDialog)(const char* prompt, const char* filter, const char* startFolder,
                                 const char* suggestedName, char* path, int32_t maxLength);
} BrADMBasicSuite;

#endif
