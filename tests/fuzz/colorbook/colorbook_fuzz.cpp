/*
 * Hands each fuzz input to the shared colour-book exercise; returns zero.
 */
#include "ExerciseColorbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ExerciseColorbook(data, size);
    return 0;
}
