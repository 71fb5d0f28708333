/*
 * Checks that host::ResultForSuiteError turns each listed four-character suite error into its
 * 16-bit result, and that unlisted keys fall back to -50. The table holds 33 listed codes plus
 * kNoBasicSuiteError, which reaches -50 only through that fallback.
 */
#include "host/SuiteErrorMap.h"

#include "brindel/types.h"
#include "host/HostErrors.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(SuiteErrorMap, MapsEveryListedCode) {
    struct Entry {
        uint32_t key;
        int16_t result;
    };
    // Most codes map to -1. The few with other results are each checked, so a change to any single
    // mapping fails here.
    const std::array<Entry, 34> entries{{
        {BR_FOURCC('!', 'A', 'c', 'q'), -1},
        {BR_FOURCC('!', 'R', 'e', 'l'), -1},
        {BR_FOURCC('A', 'l', 'R', 'l'), -1},
        {BR_FOURCC('A', 'd', 'E', 'x'), -1},
        {BR_FOURCC('B', 'd', 'A', 'L'), -1},
        {BR_FOURCC('!', 'N', 'o', 'w'), -1},
        {BR_FOURCC('!', 'N', 'b', 'l'), -1},
        {0xFFFFFF6Cu, -1},
        {BR_FOURCC('B', 'k', 'R', 'g'), -1},
        {BR_FOURCC('T', 'A', 'd', 'd'), -1},
        {BR_FOURCC('B', 'F', 'I', 't'), -1},
        {BR_FOURCC('T', 'I', 'n', 'i'), -1},
        {BR_FOURCC('H', '!', 'S', 't'), -1},
        {BR_FOURCC('N', 'S', 'P', 'P'), -1},
        {BR_FOURCC('A', 'I', 'S', 'C'), -1},
        {BR_FOURCC('?', 'A', 'd', 'p'), -1},
        {BR_FOURCC('P', 'i', 'L', 'I'), -1},
        {BR_FOURCC('P', 'i', 'H', '0'), -30900},
        {BR_FOURCC('A', 'd', 'H', 'o'), -1},
        {BR_FOURCC('P', '!', 'F', 'd'), -30900},
        {BR_FOURCC('C', 'P', 'P', 'L'), -1},
        {BR_FOURCC('B', 'P', 'r', 'I'), -1},
        {BR_FOURCC('S', '!', 'F', 'd'), -30900},
        {BR_FOURCC('S', 'E', 'x', 'i'), -1},
        {BR_FOURCC('S', 'R', 'e', 'l'), -1},
        {BR_FOURCC('S', 'L', 'I', 't'), -1},
        {BR_FOURCC('S', 'I', 'V', 's'), -1},
        {BR_FOURCC('!', 'H', 'l', 'p'), -1},
        {BR_FOURCC('!', 'M', 'E', 'M'), -108},
        {BR_FOURCC('P', 'A', 'R', 'M'), -50},
        {BR_FOURCC('!', 'I', 'M', 'P'), -30900},
        {BR_FOURCC('C', 'A', 'N', 'T'), -30901},
        {BR_FOURCC('S', 'T', 'O', 'P'), -128},
        // Not listed: the lower-case 'Parm' of a missing basic suite, and 0.
        {kNoBasicSuiteError, -50},
    }};
    for (const Entry& e : entries) {
        // Traces the key in hex, so a failing entry is named in the output.
        SCOPED_TRACE(testing::Message() << std::hex << e.key);
        EXPECT_EQ(host::ResultForSuiteError(e.key), e.result);
    }
    // Zero and 0xFFFFFF6D, one above a listed raw code, both give the fallback, so a key must
    // match exactly.
    EXPECT_EQ(host::ResultForSuiteError(0), -50);
    EXPECT_EQ(host::ResultForSuiteError(0xFFFFFF6Du), -50);
}

} // namespace
