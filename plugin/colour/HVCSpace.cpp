#include "colour/HVCSpace.h"

#include "colour/HvcReferenceTable.h"
#include "colour/PackedColor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// The ramps of the built-in table hold about 593,000 entries: starting with
// room for them all keeps building from moving the storage.
constexpr int32_t kRampEntriesReserve = 600 * 1024;
constexpr uint16_t kHueCount = 40;
constexpr uint16_t kValueCount = 10;
constexpr uint16_t kChromaCount = 25;
// Entries after the last ramp of the lookup storage: a lookup loads each
// entry as four bytes, and a run along hue or value reads the two entries of
// its chroma step (at most kChromaCount - 2 past a cell's start) for every
// cell before it knows whether the cell holds them.
constexpr int32_t kLookupGuard = kChromaCount - 1;
// The most entries one hue column appends: 255 filled cells of at most a
// full list each, the dark and light bands' closing entry included.
constexpr int32_t kColumnEntriesMost = 255 * (RampList::kCapacity + 1);
// Stores of whole lists write up to two entries' room past their last.
constexpr int32_t kStoreSlack = 2;
} // namespace

// Expands the built-in table into a model. It holds what only building
// needs (the table as ramp lists, the rows of the column being built) and
// lives only while it builds. The ramps go straight into the model's lookup
// storage, hue by hue, in the order the lookups read them.
class HvcModelBuilder {
public:
    explicit HvcModelBuilder(HVCSpace& model);
    void Build();

private:
    void BuildChromaSteps();
    void BuildTableLists();
    void BuildColumn(int32_t hue);
    void RowListAt(float p, RampList& out) const;
    void MakeRoomForColumn();
    void CloseStorage();
    void CopyValueMajor();

    const RampList& TableList(int32_t page, int32_t row) const {
        return tableLists[static_cast<std::size_t>(page * valueCount + row)];
    }
    void StartCell() { cellStart = appended; }
    // The cell's limit, and its start (where StartCell left it) packed with
    // the limit for the lookups.
    void SetLimit(int32_t hue, int32_t value, int32_t limit) {
        const int32_t cell = HVCSpace::CellIndex(hue, value);
        model.chromaLimit[cell] = static_cast<uint8_t>(limit);
        model.packedCells[HVCSpace::PackedIndex(hue, value)] =
            static_cast<uint32_t>(cellStart) << 8 | model.chromaLimit[cell];
    }
    // Each entry is stored as four bytes (the fourth is zero and the next
    // entry overwrites it): the storage keeps room past its last entry
    // (kStoreSlack).
    void Append(uint32_t packed) {
        std::memcpy(entries + appended, &packed, sizeof packed);
        ++appended;
    }
    // A whole list, two entries (six bytes, stored as eight) at a time.
    void AppendList(const RampList& list) {
        uint8_t* to = reinterpret_cast<uint8_t*>(entries + appended);
        const int32_t n = list.count;
        int32_t k = 0;
        for (; k + 2 <= n; k += 2, to += 6) {
            const uint64_t two = list.packed[k] | static_cast<uint64_t>(list.packed[k + 1]) << 24;
            std::memcpy(to, &two, sizeof two);
        }
        if (k < n) std::memcpy(to, &list.packed[k], sizeof(uint32_t));
        appended += n;
    }

    HVCSpace& model;
    const int32_t valueCount;
    const float chromaScale;
    std::vector<RampList> tableLists;
    RampList rowLists[kValueCount];
    ValueRowPair rowPairs[kValueCount - 1]; // rows r and r + 1
    bool exactColumn = false;
    int32_t columnPage = 0;
    std::unique_ptr<Rgb8[]> storage; // becomes the model's lookup entries
    Rgb8* entries = nullptr;
    int32_t capacity = 0;
    int32_t appended = 0;
    int32_t cellStart = 0;
};

HvcModelBuilder::HvcModelBuilder(HVCSpace& built)
    : model(built), valueCount(built.valueCount), chromaScale(built.chromaScale),
      tableLists(static_cast<std::size_t>(built.hueCount) * built.valueCount),
      storage(new Rgb8[kRampEntriesReserve]), entries(storage.get()),
      capacity(kRampEntriesReserve) {
    static_assert(kHvcPages == kHueCount && kHvcRows == kValueCount);
}

void HvcModelBuilder::Build() {
    BuildChromaSteps();
    BuildTableLists();
    for (int32_t hue = 0; hue < 256; ++hue) {
        MakeRoomForColumn();
        BuildColumn(hue);
    }
    CloseStorage();
    CopyValueMajor();
}

// A table other than the built-in one may hold more entries than reserved:
// the storage then grows before the column that could overflow it.
void HvcModelBuilder::MakeRoomForColumn() {
    const int32_t needed = appended + kColumnEntriesMost + kLookupGuard + kStoreSlack;
    if (needed <= capacity) return;
    const int32_t grown = std::max(needed, capacity + capacity / 2);
    std::unique_ptr<Rgb8[]> larger(new Rgb8[static_cast<std::size_t>(grown)]);
    std::memcpy(larger.get(), entries, static_cast<std::size_t>(appended) * sizeof(Rgb8));
    storage = std::move(larger);
    entries = storage.get();
    capacity = grown;
}

// The guard after the last ramp, and the storage handed to the model.
void HvcModelBuilder::CloseStorage() {
    std::memset(entries + appended, 0, kLookupGuard * sizeof(Rgb8));
    model.lookupEntries = std::move(storage);
    model.lookupEntryCount = appended;
}

// The cells again in value-major order, each start counted in bytes.
void HvcModelBuilder::CopyValueMajor() {
    static_assert(int64_t{HVCSpace::kCells} * (RampList::kCapacity + 1) * sizeof(Rgb8) < 1 << 24,
                  "a start in bytes must fit the cell's 24 bits");
    for (int32_t value = 0; value < 256; ++value)
        for (int32_t hue = 0; hue < 256; ++hue) {
            const uint32_t cell = model.packedCells[HVCSpace::PackedIndex(hue, value)];
            model.valueMajorCells[value << 8 | hue] =
                (cell >> 8) * sizeof(Rgb8) << 8 | (cell & 0xFFu);
        }
}

void HvcModelBuilder::BuildChromaSteps() {
    for (int32_t c = 0; c < 256; ++c) {
        const float b = static_cast<float>(c) * chromaScale;
        const float f = static_cast<float>(CeilToInt(b));
        const float w = f - b;
        int32_t wholeFrom = 256;
        for (int32_t limit = 255; limit >= 0; --limit)
            if (static_cast<float>(FloorToInt(static_cast<float>(limit) * chromaScale)) > f)
                wholeFrom = limit;
        ChromaStep& step = model.chromaSteps[c];
        step = ChromaStep{};
        for (int32_t lane = 0; lane < 3; ++lane) {
            step.w[lane] = w;
            step.oneMinusW[lane] = 1.0f - w;
        }
        step.b = b;
        step.oneMinusB = 1.0f - b;
        step.e0 = static_cast<int16_t>(FloorToInt(b) - 1);
        step.e1 = static_cast<int16_t>(CeilToInt(b) - 1);
        step.e0Bytes = static_cast<int16_t>(step.e0 * static_cast<int16_t>(sizeof(Rgb8)));
        step.e1Bytes = static_cast<int16_t>(step.e1 * static_cast<int16_t>(sizeof(Rgb8)));
        step.wholeFrom = static_cast<int16_t>(wholeFrom);
        step.startOfLastStep = static_cast<int16_t>(FloorToInt((f - 1.0f) / chromaScale));
        step.firstStep = f <= 1.0f;
        step.lowestLimit = step.firstStep ? c + 1 : c;
        step.wholeFromPastFirst = step.firstStep ? 256 : wholeFrom;
    }
    for (int32_t c = 0; c < 256; ++c) {
        const ChromaStep& step = model.chromaSteps[c];
        model.firstTermWeights[c] = step.firstStep ? step.b : step.w[0];
        model.secondTermWeights[c] = step.firstStep ? step.oneMinusB : step.oneMinusW[0];
    }
    // Every byte of the first step blends the first entry with the grey;
    // later bytes blend entries e0 and e1.
    auto sameTerms = [this](int32_t c, int32_t d) {
        const ChromaStep& x = model.chromaSteps[c];
        const ChromaStep& y = model.chromaSteps[d];
        if (x.firstStep || y.firstStep) return x.firstStep == y.firstStep;
        return x.e0 == y.e0 && x.e1 == y.e1;
    };
    model.sameTermsEnd[255] = 256;
    for (int32_t c = 254; c >= 0; --c)
        model.sameTermsEnd[c] =
            sameTerms(c, c + 1) ? model.sameTermsEnd[c + 1] : static_cast<uint16_t>(c + 1);
}

void HvcModelBuilder::BuildTableLists() {
    std::size_t next = 0;
    for (std::size_t list = 0; list < tableLists.size(); ++list) {
        RampList& l = tableLists[list];
        l.count = 0;
        for (int32_t k = 0; k < kHvcSampleCounts[list]; ++k, ++next)
            l.Append(PackColor(kHvcSamples[next][0], kHvcSamples[next][1], kHvcSamples[next][2]));
        l.limit = FloorToInt(static_cast<float>(l.count) / chromaScale);
    }
}

// The list at value position p of the current column (exact or blended).
void HvcModelBuilder::RowListAt(float p, RampList& out) const {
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
        else BlendAcrossValue(rowPairs[r0], w, out); // r1 is r0 + 1
    }
}

void HvcModelBuilder::BuildColumn(int32_t i) {
    const float valueScale = 11.0f / 255.0f;
    const float below = 1.0f / valueScale;
    const float upper = 255.0f - below;
    const float cs = chromaScale;

    const HueColumn column = HVCSpace::ColumnOfHue(i);
    const int32_t h0 = column.page0;
    exactColumn = column.exact;
    columnPage = h0;
    if (!exactColumn) {
        for (int32_t r = 0; r < valueCount; ++r)
            BlendAcrossHue(TableList(h0, r), column.weight, TableList(column.page1, r), cs,
                           rowLists[r]);
        for (int32_t r = 0; r + 1 < valueCount; ++r)
            rowPairs[r].Set(rowLists[r], rowLists[r + 1], cs);
    }

    // Dark band: the ramps of value byte 24 darkened towards black.
    RampList a;
    RampList list;
    if (!exactColumn) RowListAt(static_cast<float>(CeilToInt(below)) * valueScale - 1.0f, a);
    const RampList& row0 = TableList(h0, 0);
    int32_t j = 0;
    for (; static_cast<float>(j) < below; ++j) {
        const float y = static_cast<float>(j) * valueScale;
        StartCell();
        int32_t limit;
        if (exactColumn) {
            limit = FloorToInt(static_cast<float>(row0.count) * y / cs);
            // Every step shows the row's neutral darkened by y.
            const uint32_t dark = PackTruncated(Scale(row0.F(0), y));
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
                    Append(PackTruncated(Add(Scale(a.AtF(k), 1.0f - tau), Scale(target, tau))));
                }
            }
            Append(PackTruncated(Scale(z, y)));
        }
        SetLimit(i, j, limit);
    }

    // Middle band: the lists between the rows.
    for (; static_cast<float>(j) <= upper; ++j) {
        RowListAt(static_cast<float>(j) * valueScale - 1.0f, list);
        StartCell();
        AppendList(list);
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
        StartCell();
        const int32_t limit = exactColumn ? FloorToInt(static_cast<float>(top.count) * y / cs)
                                          : FloorToInt(static_cast<float>(top.limit) * y);
        const float lf = static_cast<float>(limit);
        if (FloorToInt(lf * cs) >= 1) {
            const RgbF target = Add(Scale(z, u), Splat(w0));
            for (int32_t k = 0; static_cast<float>(k) / cs < lf; ++k) {
                const float tau = static_cast<float>(k) / (lf * cs);
                Append(PackTruncated(Add(Scale(top.AtF(k), 1.0f - tau), Scale(target, tau))));
            }
        }
        const float white = (1.0f - y) * 255.0f;
        Append(PackTruncated(Add(Scale(z, y), Splat(white))));
        SetLimit(i, j, limit);
    }

    // Black and white accept chroma 0 only; value 255 holds no entries and
    // points at the storage's start.
    const int32_t blackCell = HVCSpace::CellIndex(i, 0);
    const int32_t whiteCell = HVCSpace::CellIndex(i, 255);
    model.chromaLimit[blackCell] = 1;
    model.chromaLimit[whiteCell] = 1;
    model.packedCells[HVCSpace::PackedIndex(i, 0)] =
        (model.packedCells[HVCSpace::PackedIndex(i, 0)] & ~0xFFu) | 1u;
    model.packedCells[HVCSpace::PackedIndex(i, 255)] = 1u;
}

HVCSpace::HVCSpace()
    : hueCount(kHueCount), valueCount(kValueCount), chromaCount(kChromaCount),
      chromaScale(static_cast<float>(kChromaCount - 1) / 255.0f) {
    HvcModelBuilder(*this).Build();
}

HVCSpace::~HVCSpace() = default;

HueColumn HVCSpace::ColumnOfHue(int32_t hue) {
    const float hueScale = 39.0f / 255.0f;
    const float t = static_cast<float>(hue & 0xFF) * hueScale;
    const int32_t h0 = FloorToInt(t);
    const int32_t h1 = CeilToInt(t);
    return {h0, h1, static_cast<float>(h1) - t, h0 == h1};
}
