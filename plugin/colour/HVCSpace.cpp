#include "colour/HVCSpace.h"

#include "colour/HvcReferenceTable.h"
#include "colour/PackedColor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// The ramps of the built-in table hold about 593,000 entries: one block
// holds them all, so building never moves the storage.
constexpr int32_t kRampEntriesReserve = 600 * 1024;
// Entries after the last ramp of the lookup copy: a lookup loads each entry
// as four bytes.
constexpr int32_t kLookupGuard = 1;
constexpr uint16_t kHueCount = 40;
constexpr uint16_t kValueCount = 10;
constexpr uint16_t kChromaCount = 25;
} // namespace

HVCSpace::HVCSpace()
    : hueCount(kHueCount), valueCount(kValueCount), chromaCount(kChromaCount),
      chromaScale(static_cast<float>(kChromaCount - 1) / 255.0f),
      samples(new int16_t[kHvcSampleTotal * 3]), sampleCounts(new uint8_t[kHvcPages * kHvcRows]),
      rampEntries(kRampEntriesReserve), lookupEntries(new Rgb8[kRampEntriesReserve]),
      tableLists(new RampList[kHvcPages * kHvcRows]) {
    static_assert(kHvcPages == kHueCount && kHvcRows == kValueCount);
    for (std::size_t i = 0; i < kHvcSampleTotal; ++i)
        for (int c = 0; c < 3; ++c) samples[i * 3 + c] = kHvcSamples[i][c];
    std::memcpy(sampleCounts.get(), kHvcSampleCounts, kHvcPages * kHvcRows);

    for (int32_t c = 0; c < 256; ++c) {
        const float b = static_cast<float>(c) * chromaScale;
        const float f = static_cast<float>(CeilToInt(b));
        const float w = f - b;
        int32_t wholeFrom = 256;
        for (int32_t limit = 255; limit >= 0; --limit)
            if (static_cast<float>(FloorToInt(static_cast<float>(limit) * chromaScale)) > f)
                wholeFrom = limit;
        chromaSteps[c] = {b,
                          1.0f - b,
                          w,
                          1.0f - w,
                          FloorToInt(b) - 1,
                          CeilToInt(b) - 1,
                          wholeFrom,
                          FloorToInt((f - 1.0f) / chromaScale),
                          f <= 1.0f};
    }

    int32_t next = 0;
    for (int32_t list = 0; list < hueCount * valueCount; ++list) {
        RampList& l = tableLists[list];
        l.count = 0;
        for (int32_t k = 0; k < sampleCounts[list]; ++k, ++next)
            l.Append(PackColor(samples[next * 3], samples[next * 3 + 1], samples[next * 3 + 2]));
        l.limit = FloorToInt(static_cast<float>(l.count) / chromaScale);
    }
    BuildRamps();
}

HVCSpace::~HVCSpace() { rampEntries.Unlock(); }

int32_t HVCSpace::CellEntryCount(int32_t hue, int32_t value) const {
    hue &= 0xFF;
    value &= 0xFF;
    if (value == 255) return 0;
    const int32_t start = rampStart[CellIndex(hue, value)];
    int32_t end = entryCount;
    if (value < 254) end = rampStart[CellIndex(hue, value + 1)];
    else if (hue < 255) end = rampStart[CellIndex(hue + 1, 0)];
    return end - start;
}

// The list at value position p of the current column (exact or blended).
void HVCSpace::RowListAt(float p, RampList& out) const {
    const int32_t r0 = FloorToInt(p);
    const int32_t r1 = CeilToInt(p);
    const bool onRow = p - static_cast<float>(r0) < 0.02f;
    const float w = static_cast<float>(r1) - p;
    if (exactColumn) {
        if (onRow) out = TableList(columnPage, r0);
        else
            BlendAcrossHue(TableList(columnPage, r0), w, TableList(columnPage, r1), chromaScale,
                           out);
    } else {
        if (onRow) out = rowLists[r0];
        else BlendAcrossValue(rowLists[r0], w, rowLists[r1], chromaScale, out);
    }
}

void HVCSpace::SetLimit(int32_t hue, int32_t value, int32_t limit) {
    chromaLimit[CellIndex(hue, value)] = static_cast<uint8_t>(limit);
}

HueColumn HVCSpace::ColumnOfHue(int32_t hue) {
    const float hueScale = 39.0f / 255.0f;
    const float t = static_cast<float>(hue & 0xFF) * hueScale;
    const int32_t h0 = FloorToInt(t);
    const int32_t h1 = CeilToInt(t);
    return {h0, h1, static_cast<float>(h1) - t, h0 == h1};
}

void HVCSpace::BuildColumn(int32_t i) {
    const float valueScale = 11.0f / 255.0f;
    const float below = 1.0f / valueScale;
    const float upper = 255.0f - below;
    const float cs = chromaScale;

    const HueColumn column = ColumnOfHue(i);
    const int32_t h0 = column.page0;
    exactColumn = column.exact;
    columnPage = h0;
    if (!exactColumn) {
        for (int32_t r = 0; r < valueCount; ++r)
            BlendAcrossHue(TableList(h0, r), column.weight, TableList(column.page1, r), cs,
                           rowLists[r]);
    }

    // Dark band: the ramps of value byte 24 darkened towards black.
    RampList a;
    RampList list;
    if (!exactColumn) RowListAt(static_cast<float>(CeilToInt(below)) * valueScale - 1.0f, a);
    const RampList& row0 = TableList(h0, 0);
    int32_t j = 0;
    for (; static_cast<float>(j) < below; ++j) {
        const float y = static_cast<float>(j) * valueScale;
        rampStart[CellIndex(i, j)] = rampEntries.Count();
        int32_t limit;
        if (exactColumn) {
            limit = FloorToInt(static_cast<float>(row0.count) * y / cs);
            // Every step shows the row's neutral darkened by y.
            const Rgb8 dark = Truncate(Scale(row0.F(0), y));
            for (int32_t k = 0; static_cast<float>(k) / cs < static_cast<float>(limit); ++k)
                Append(dark);
            Append(dark);
        } else {
            const RgbF z = a.LastF();
            limit = FloorToInt(static_cast<float>(a.limit) * y);
            const float lf = static_cast<float>(limit);
            if (FloorToInt(lf * cs) >= 1) {
                const float jf = static_cast<float>(j);
                const RgbF target = Divide(Scale(z, jf), below);
                for (int32_t k = 0; static_cast<float>(k) / cs < lf; ++k) {
                    const float tau = static_cast<float>(k) / (lf * cs);
                    Append(Truncate(Add(Scale(a.AtF(k), 1.0f - tau), Scale(target, tau))));
                }
            }
            Append(Truncate(Scale(z, y)));
        }
        SetLimit(i, j, limit);
    }

    // Middle band: the lists between the rows.
    for (; static_cast<float>(j) <= upper; ++j) {
        RowListAt(static_cast<float>(j) * valueScale - 1.0f, list);
        rampStart[CellIndex(i, j)] = rampEntries.Count();
        for (int32_t k = 0; k < list.count; ++k) Append(list.Entry(k));
        SetLimit(i, j, list.limit);
    }

    // Light band: the top ramps (cell 231, or row 9 of an exact column)
    // lightened towards white.
    const RampList& top = exactColumn ? TableList(h0, valueCount - 1) : list;
    const RgbF z = top.LastF();
    for (; j < 255; ++j) {
        const int32_t r = 255 - j;
        const float y = static_cast<float>(r) * valueScale;
        const float u = static_cast<float>(r) / below;
        const float w0 = (1.0f - u) * 255.0f;
        rampStart[CellIndex(i, j)] = rampEntries.Count();
        const int32_t limit = exactColumn ? FloorToInt(static_cast<float>(top.count) * y / cs)
                                          : FloorToInt(static_cast<float>(top.limit) * y);
        const float lf = static_cast<float>(limit);
        if (FloorToInt(lf * cs) >= 1) {
            const RgbF target = Add(Scale(z, u), Splat(w0));
            for (int32_t k = 0; static_cast<float>(k) / cs < lf; ++k) {
                const float tau = static_cast<float>(k) / (lf * cs);
                Append(Truncate(Add(Scale(top.AtF(k), 1.0f - tau), Scale(target, tau))));
            }
        }
        const float white = (1.0f - y) * 255.0f;
        Append(Truncate(Add(Scale(z, y), Splat(white))));
        SetLimit(i, j, limit);
    }

    // Black and white accept chroma 0 only.
    chromaLimit[CellIndex(i, 0)] = 1;
    chromaLimit[CellIndex(i, 255)] = 1;
}

void HVCSpace::BuildRamps() {
    rampEntries.Unlock();
    entries = nullptr;
    std::memset(rampStart, 0, sizeof rampStart);
    std::memset(chromaLimit, 0, sizeof chromaLimit);
    rampEntries.RemoveRange(0, -1);
    for (int32_t i = 0; i < 256; ++i) BuildColumn(i);
    entryCount = rampEntries.Count();
    // A guard entry: lookups load each entry as four bytes.
    Append({0, 0, 0});
    entries = rampEntries.Lock(0);

    // The lookup copy: the same ramps ordered value by value, so a plane row
    // of one value (the value and chroma planes) reads neighbouring memory
    // instead of one page per hue column.
    if (lookupCapacity < entryCount + kLookupGuard) {
        lookupEntries.reset(new Rgb8[static_cast<std::size_t>(entryCount) + kLookupGuard]);
        lookupCapacity = entryCount + kLookupGuard;
    }
    Rgb8* copy = lookupEntries.get();
    int32_t next = 0;
    for (int32_t value = 0; value < 256; ++value)
        for (int32_t hue = 0; hue < 256; ++hue) {
            const int32_t cell = CellIndex(hue, value);
            const int32_t count = CellEntryCount(hue, value);
            const Rgb8* from = entries + rampStart[cell];
            for (int32_t k = 0; k < count; ++k) copy[next + k] = from[k];
            // A cell without entries (value 255) reads its grey from entry 0
            // with weight 0; pointing it at the start keeps that read inside.
            const int32_t start = count > 0 ? next : 0;
            packedCells[PackedIndex(hue, value)] =
                static_cast<uint32_t>(start) << 8 | chromaLimit[cell];
            next += count;
        }
    for (int32_t k = 0; k < kLookupGuard; ++k) copy[next + k] = {0, 0, 0};
}
