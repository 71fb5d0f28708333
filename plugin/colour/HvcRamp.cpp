#include "colour/HvcRamp.h"

#include <algorithm>

void BlendAcrossHue(const RampList& x, float w, const RampList& y, float chromaScale,
                    RampList& out) {
    const bool xShorter = x.count < y.count;
    const RampList& s = xShorter ? x : y;
    const RampList& lg = xShorter ? y : x;
    const float wS = xShorter ? w : 1.0f - w;
    const float wL = xShorter ? 1.0f - w : w;
    const int32_t m = s.count;
    const int32_t bigM = lg.count;

    out.count = 0;
    for (int32_t k = 0; k < m; ++k)
        out.Append(PackNearest(Add(Scale(s.F(k), wS), Scale(lg.F(k), wL))));

    const RgbF e = Add(Scale(s.LastF(), wS), Scale(lg.LastF(), wL));
    const float lambda = (static_cast<float>(bigM) * wL + static_cast<float>(m) * wS) / chromaScale;

    if (bigM == m) {
        out.limit = std::min(CeilToInt(lambda), 255);
        out.Append(PackNearest(e));
        return;
    }
    out.limit = std::min(FloorToInt(lambda), 255);
    const int32_t steps = FloorToInt(static_cast<float>(out.limit) * chromaScale);
    // Between the end of the shorter list and the blended boundary colour the
    // missing steps are spaced evenly from the last blended entry.
    const RgbF base = out.F(m - 1);
    const RgbF toBoundary = Sub(e, base);
    const float span = static_cast<float>(bigM - m);
    for (int32_t st = 1; m - 1 + st < steps; ++st)
        out.Append(PackNearest(Add(base, Divide(Scale(toBoundary, static_cast<float>(st)), span))));
    // The boundary colour lands at index max(K, m); the loop filled up to it.
    while (out.count < std::max(steps, m)) out.Append(out.packed[out.count - 1]);
    out.Append(PackNearest(e));
}

void BlendAcrossValue(const RampList& b, const RampFloats& bF, float wB, const RampList& c,
                      const RampFloats& cF, float chromaScale, RampList& out) {
    const bool bSmaller = b.limit < c.limit;
    const RampList& s = bSmaller ? b : c;
    const RampList& lg = bSmaller ? c : b;
    const RgbF* sF = bSmaller ? bF.f : cF.f;
    const RgbF* lgF = bSmaller ? cF.f : bF.f;
    const float wS = bSmaller ? wB : 1.0f - wB;
    const float wL = bSmaller ? 1.0f - wB : wB;
    const float qS = static_cast<float>(s.limit);
    const float qL = static_cast<float>(lg.limit);
    const int32_t nS = s.count;
    const int32_t nL = lg.count;

    // Entries 0 .. nS - 2 blend both lists, four at a time where they can.
    auto blended = [&](int32_t k) { return Add(Scale(sF[k], wS), Scale(lgF[k], wL)); };
    const int32_t both = std::max(nS - 1, 0);
    int32_t k = 0;
    for (; k + 4 <= both; k += 4)
        PackNearest4(blended(k), blended(k + 1), blended(k + 2), blended(k + 3), out.packed + k);
    for (; k < both; ++k) out.packed[k] = PackNearest(blended(k));
    out.count = both;

    const RgbF g = Add(Scale(s.LastF(), wS), Scale(lg.LastF(), wL));
    out.limit = FloorToInt(qL * wL + qS * wS);

    if (nS >= nL) {
        out.Append(PackNearest(g));
        return;
    }
    // The shorter list ends inside its last step; E is the longer list's
    // colour at that same chroma, blended with the shorter list's boundary.
    const float a = static_cast<float>(nS - 1) / chromaScale;
    const float f = (qS - a) / (static_cast<float>(nS) / chromaScale - a);
    const RgbF e = Add(Scale(Add(Scale(lg.AtF(nS - 2), 1.0f - f), Scale(lg.AtF(nS - 1), f)), wL),
                       Scale(s.LastF(), wS));
    const float limit = static_cast<float>(out.limit);
    int32_t ix = nS - 1;
    for (; ix < nL - 1 && static_cast<float>(ix) / chromaScale <= limit; ++ix) {
        // Equal limits with different lengths never occur with the built-in
        // table; the boundary colour is then a bounded choice.
        const float gw = qL > qS ? (static_cast<float>(ix) / chromaScale - qS) / (qL - qS) : 1.0f;
        out.Append(PackNearest(Add(Scale(g, gw), Scale(e, 1.0f - gw))));
    }
    out.Append(PackNearest(g));
}
