/*
 * Maps 32-bit host suite error codes to the 16-bit result codes the entry point answers with, by a
 * linear search of a fixed table.
 */
#include "host/SuiteErrorMap.h"

#include "brindel/types.h"

namespace host {

namespace {

// One table row: a suite error code and the result reported for it.
struct SuiteErrorEntry {
    uint32_t key;
    int16_t result;
};

// The host's own errors map to -1 unless the host has a dedicated code for
// them; the table ends with a zero key.
constexpr SuiteErrorEntry kSuiteErrorMap[] = {
    {BR_FOURCC('!', 'A', 'c', 'q'), -1},     {BR_FOURCC('!', 'R', 'e', 'l'), -1},
    {BR_FOURCC('A', 'l', 'R', 'l'), -1},     {BR_FOURCC('A', 'd', 'E', 'x'), -1},
    {BR_FOURCC('B', 'd', 'A', 'L'), -1},     {BR_FOURCC('!', 'N', 'o', 'w'), -1},
    {BR_FOURCC('!', 'N', 'b', 'l'), -1},     {0xFFFFFF6Cu, -1},
    {BR_FOURCC('B', 'k', 'R', 'g'), -1},     {BR_FOURCC('T', 'A', 'd', 'd'), -1},
    {BR_FOURCC('B', 'F', 'I', 't'), -1},     {BR_FOURCC('T', 'I', 'n', 'i'), -1},
    {BR_FOURCC('H', '!', 'S', 't'), -1},     {BR_FOURCC('N', 'S', 'P', 'P'), -1},
    {BR_FOURCC('A', 'I', 'S', 'C'), -1},     {BR_FOURCC('?', 'A', 'd', 'p'), -1},
    {BR_FOURCC('P', 'i', 'L', 'I'), -1},     {BR_FOURCC('P', 'i', 'H', '0'), -30900},
    {BR_FOURCC('A', 'd', 'H', 'o'), -1},     {BR_FOURCC('P', '!', 'F', 'd'), -30900},
    {BR_FOURCC('C', 'P', 'P', 'L'), -1},     {BR_FOURCC('B', 'P', 'r', 'I'), -1},
    {BR_FOURCC('S', '!', 'F', 'd'), -30900}, {BR_FOURCC('S', 'E', 'x', 'i'), -1},
    {BR_FOURCC('S', 'R', 'e', 'l'), -1},     {BR_FOURCC('S', 'L', 'I', 't'), -1},
    {BR_FOURCC('S', 'I', 'V', 's'), -1},     {BR_FOURCC('!', 'H', 'l', 'p'), -1},
    {BR_FOURCC('!', 'M', 'E', 'M'), -108},   {BR_FOURCC('P', 'A', 'R', 'M'), -50},
    {BR_FOURCC('!', 'I', 'M', 'P'), -30900}, {BR_FOURCC('C', 'A', 'N', 'T'), -30901},
    {BR_FOURCC('S', 'T', 'O', 'P'), -128},   {0, 0},
};

// Keeps the row count fixed: adding or removing a row without updating this assertion fails the
// build.
static_assert(sizeof kSuiteErrorMap / sizeof kSuiteErrorMap[0] == 34, "33 entries and the end");

} // namespace

int16_t ResultForSuiteError(uint32_t error) {
    // The search stops at the zero-key row, so an error of 0 is never matched and answers -50. If
    // a key repeats, the first matching row wins.
    for (const SuiteErrorEntry* entry = kSuiteErrorMap; entry->key != 0; ++entry) {
        if (entry->key == error) return entry->result;
    }
    // Every code not listed in the table answers -50.
    return -50;
}

} // namespace host
