// HVCSpace: the Munsell-style Hue/Value/Chroma model. The built-in reference
// table (40 hue pages x 10 value rows of RGB samples along chroma) is expanded
// by HvcModelBuilder into a grid over every hue byte and value byte: per cell
// a chroma limit and a ramp of RGB entries, entry e being chroma step e + 1.
// The conversions read only this grid, so a plane converts without search.
//
// Cell index: hue * 256 + value. Value position of a byte v is
// v * 11 / 255 - 1 (row r at position r); hue position t = hue * 39 / 255
// (hue 0 is page 0, hue 255 page 39). chromaScale = 24 / 255 turns a chroma
// byte into chroma steps.
#pragma once

#include "colour/HvcRamp.h"
#include "colour/PackedColor.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Where a hue byte falls between the table's pages: page0 weighs weight,
// page1 the rest; an exact column lies on one page.
struct HueColumn {
    int32_t page0;
    int32_t page1;
    float weight;
    bool exact;
};

// What a chroma byte c means on a ramp, computed once per model:
// b = c * chromaScale steps, f = ceil(b); e0 = floor(b) - 1 and e1 = f - 1 the
// entries it lies between, with w = f - b the weight of e0 on a whole step;
// wholeFrom the smallest cell limit whose whole steps floor(limit *
// chromaScale) exceed f; startOfLastStep = floor((f - 1) / chromaScale), the
// chroma byte at step f - 1.
// The single lookup reads w and 1 - w as four lanes (the colour's three, and
// a zero that leaves the blend's fourth byte zero) and tests the cell's limit
// against lowestLimit (below it the chroma lies outside the cell: c, or c + 1
// on the first step) and wholeFromPastFirst (wholeFrom, but past every limit
// on the first step) before anything else.
// Laid out in 64 bytes, so a lookup finds a chroma byte's step with a shift.
struct alignas(64) ChromaStep {
    alignas(16) float w[4];
    alignas(16) float oneMinusW[4];
    float b;
    float oneMinusB;
    int32_t lowestLimit;
    int32_t wholeFromPastFirst;
    int16_t e0;
    int16_t e1;
    // e0 and e1 in bytes, for the single lookup's addresses.
    int16_t e0Bytes;
    int16_t e1Bytes;
    int16_t wholeFrom; // 0..256
    int16_t startOfLastStep;
    bool firstStep; // f <= 1: the grey blended with the first entry
};
static_assert(sizeof(ChromaStep) == 64);

class HvcModelBuilder;

// The model the conversions read. It is built once, in the constructor, by
// HvcModelBuilder, and never changes after: it keeps only what a lookup
// reads, not the table lists and cell-order ramps it was built from.
class HVCSpace {
public:
    static constexpr int32_t kCells = 256 * 256;

    static HueColumn ColumnOfHue(int32_t hue);

    // Builds the model from the built-in table. Throws when storage is
    // refused.
    HVCSpace();
    ~HVCSpace();
    HVCSpace(const HVCSpace&) = delete;
    HVCSpace& operator=(const HVCSpace&) = delete;

    uint16_t HueCount() const { return hueCount; }
    uint16_t ValueCount() const { return valueCount; }
    uint16_t ChromaCount() const { return chromaCount; }
    float ChromaScale() const { return chromaScale; }

    static int32_t CellIndex(int32_t hue, int32_t value) {
        return (hue & 0xFF) << 8 | (value & 0xFF);
    }
    uint8_t ChromaLimit(int32_t hue, int32_t value) const {
        return chromaLimit[CellIndex(hue, value)];
    }
    // Indexed by CellIndex.
    const uint8_t* ChromaLimits() const { return chromaLimit; }

    // For lookups: per cell its start in LookupEntries() << 8 | chromaLimit,
    // the one load a lookup needs, indexed hue * 256 + value: the cells of
    // one hue lie side by side, value by value. LookupEntries() holds the
    // cells' ramps (entry e being chroma step e + 1) in that order, each
    // cell's ramp running up to the next cell's start; value 255 holds none
    // and points at entry 0. Zero guard entries follow the last (entries are
    // loaded four bytes at a time, and runs read entries of cells that may
    // not hold them).
    const uint32_t* PackedCells() const { return packedCells; }
    const Rgb8* LookupEntries() const { return lookupEntries.get(); }
    // The ramps' entries, without the guard entry after them.
    int32_t LookupEntryCount() const { return lookupEntryCount; }
    static int32_t PackedIndex(int32_t hue, int32_t value) {
        return (hue & 0xFF) << 8 | (value & 0xFF);
    }

    // The same cells in the other order, for the single conversions:
    // indexed value * 256 + hue, which is a packed colour's two low bytes,
    // each with its ramp's start in bytes of LookupEntries() << 8 | limit.
    // A plane crossing the hues at one value (a row of a value or chroma
    // plane) then reads cells side by side instead of a hue's 1 KB apart;
    // the row painters crossing the values keep the order above.
    const uint32_t* ValueMajorCells() const { return valueMajorCells; }
    static int32_t ValueMajorIndex(HvcColor hvc) { return static_cast<int32_t>(hvc & 0xFFFFu); }

    const ChromaStep& StepOfChroma(int32_t chroma) const { return chromaSteps[chroma & 0xFF]; }

    // For runs along chroma in one cell, where neighbouring bytes blend the
    // same two terms with weights that differ: per chroma byte the weight of
    // the first term (the cell's first entry on the first step, entry e0
    // after it) and of the second (the grey, or entry e1), as arrays, and
    // the end of the run of bytes from it that blend the same two terms.
    const float* FirstTermWeights() const { return firstTermWeights; }
    const float* SecondTermWeights() const { return secondTermWeights; }
    int32_t SameTermsEnd(int32_t chroma) const { return sameTermsEnd[chroma & 0xFF]; }

private:
    friend class HvcModelBuilder;

    uint16_t hueCount;
    uint16_t valueCount;
    uint16_t chromaCount;
    float chromaScale;
    std::unique_ptr<Rgb8[]> lookupEntries;
    int32_t lookupEntryCount = 0;
    uint8_t chromaLimit[kCells];
    uint32_t packedCells[kCells];
    uint32_t valueMajorCells[kCells];
    ChromaStep chromaSteps[256];
    alignas(16) float firstTermWeights[256];
    alignas(16) float secondTermWeights[256];
    uint16_t sameTermsEnd[256];
};
