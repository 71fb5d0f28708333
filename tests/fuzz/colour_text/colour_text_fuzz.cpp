// COLOUR arguments and batch lines are outside input: any bytes.
#include "ExerciseColourText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ExerciseColourText(data, size);
    return 0;
}
