// Any bytes as a property list: read or refused, never a fault. A list that
// reads keeps its strings within the input.
#include "hostapp/app/property_list.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    auto list = brhost::parsePropertyList({data, size}, &why);
    if (list && (list->name.size() > size || list->entryPoint.size() > size)) std::abort();
    if (!list && why.empty()) std::abort();
    return 0;
}
