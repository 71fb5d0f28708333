/*
 * The smaller host suites: property, file list, descriptor registry and
 * action descriptor.
 */
#ifndef BRINDEL_HOST_SUITES_H
#define BRINDEL_HOST_SUITES_H

#include "brindel/types.h"

#define BR_PROPERTY_SUITE "Photoshop Property Suite for Plug-ins"
#define BR_PROPERTY_SUITE_VERSION 1
#define BR_PROPERTY_VERSION BR_FOURCC('v', 'e', 'r', 's')

typedef struct BrPropertySuite {
    /* Integer property: for (signature '8BIM', key 'vers', index 0) the host
       version packed as major << 16 | minor << 8 | fix. Unknown keys answer
       an error. */
    BrErr (*getProperty)(uint32_t signature, uint32_t key, int32_t index, intptr_t* value);
} BrPropertySuite;

#define BR_FILE_LIST_SUITE "Photoshop GetFileList Suite for Plug-ins"
#define BR_FILE_LIST_SUITE_VERSION 4

typedef struct BrFileListSuite {
    /* Opens the web address in the user's browser. */
    BrErr (*browseUrl)(const char* url);
} BrFileListSuite;

/* An action descriptor: a set of keyed values owned by the host. */
typedef struct BrOpaque* BrDescriptorRef;

#define BR_ACTION_DESCRIPTOR_SUITE "df135115-c769-11d0-8079-00c04fd7ec47"
#define BR_ACTION_DESCRIPTOR_SUITE_VERSION 2

typedef struct BrActionDescriptorSuite {
    /* A new empty descriptor the caller frees. */
    BrErr (*make)(BrDescriptorRef* descriptor);
    BrErr (*free)(BrDescriptorRef descriptor);
    /* Stores length raw bytes under the key, replacing what was there. */
    BrErr (*putData)(BrDescriptorRef descriptor, uint32_t key, int32_t length, const void* data);
    /* Length of the raw data under the key; an error when there is none. */
    BrErr (*getDataLength)(BrDescriptorRef descriptor, uint32_t key, int32_t* length);
    /* Copies the raw data under the key into data (getDataLength bytes). */
    BrErr (*getData)(BrDescriptorRef descriptor, uint32_t key, void* data);
} BrActionDescriptorSuite;

#define BR_DESCRIPTOR_REGISTRY_SUITE "61e608b0-40fd-11d1-8da3-00c04fd5f7ee"
#define BR_DESCRIPTOR_REGISTRY_SUITE_VERSION 1

typedef struct BrDescriptorRegistrySuite {
    /* Keeps a copy of the descriptor under the key; persistent entries
       survive the host process. The caller still frees its descriptor. */
    BrErr (*registerDescriptor)(const char* key, BrDescriptorRef descriptor, uint8_t persistent);
    /* A copy of the descriptor under the key, which the caller frees; an
       error and null when there is none. */
    BrErr (*get)(const char* key, BrDescriptorRef* descriptor);
} BrDescriptorRegistrySuite;

#endif
