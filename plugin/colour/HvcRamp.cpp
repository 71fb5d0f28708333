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

void ValueRowPair::Set(const RampList& b, const RampList& c, float chromaScale) {
    bSmaller = b.limit < c.limit;
    const RampList& s = bSmaller ? b : c;
    const RampList& lg = bSmaller ? c : b;
    nS = s.count;
    nL = lg.count;
    qS = static_cast<float>(s.limit);
    qL = static_cast<float>(lg.limit);
    sLast = nS > 0 ? s.packed[nS - 1] : 0;
    lgLast = nL > 0 ? lg.packed[nL - 1] : 0;
    // The blends read entries 0 .. nS - 2 of both lists.
    for (int32_t i = 0; i < nS; ++i) {
        sF[i] = s.AtF(i);
        lgF[i] = lg.AtF(i);
    }
    if (nS >= nL) return;
    const float a = static_cast<float>(nS - 1) / chromaScale;
    const float f = (qS - a) / (static_cast<float>(nS) / chromaScale - a);
    lgWhereSEnds = Add(Scale(lg.AtF(nS - 2), 1.0f - f), Scale(lg.AtF(nS - 1), f));
    // Entries nS - 1 .. nL - 2 may lie on the partial step.
    for (int32_t e = std::max(nS - 1, 0); e < nL - 1; ++e) {
        entryChroma[e] = static_cast<float>(e) / chromaScale;
        // Equal limits with different lengths never occur with the built-in
        // table; the boundary colour is then a bounded choice.
        towardsLg[e] = qL > qS ? (entryChroma[e] - qS) / (qL - qS) : 1.0f;
    }
}

void BlendAcrossValue(const ValueRowPair& rows, float wB, RampList& out) {
    const float wS = rows.bSmaller ? wB : 1.0f - wB;
    const float wL = rows.bSmaller ? 1.0f - wB : wB;
    const int32_t nS = rows.nS;
    const int32_t nL = rows.nL;

    // Entries 0 .. nS - 2 blend both lists, four at a time where they can.
    const RgbF* sF = rows.sF;
    const RgbF* lgF = rows.lgF;
    auto blended = [&](int32_t k) { return Add(Scale(sF[k], wS), Scale(lgF[k], wL)); };
    const int32_t both = std::max(nS - 1, 0);
    int32_t k = 0;
    for (; k + 4 <= both; k += 4)
        PackNearest4(blended(k), blended(k + 1), blended(k + 2), blended(k + 3), out.packed + k);
    for (; k < both; ++k) out.packed[k] = PackNearest(blended(k));
    out.count = both;

    const RgbF sLast = FromBits(rows.sLast);
    const RgbF g = Add(Scale(sLast, wS), Scale(FromBits(rows.lgLast), wL));
    out.limit = FloorToInt(rows.qL * wL + rows.qS * wS);

    if (nS >= nL) {
        out.Append(PackNearest(g));
        return;
    }
    // The shorter list ends inside its last step; E is the longer list's
    // colour at that same chroma, blended with the shorter list's boundary.
    const RgbF e = Add(Scale(rows.lgWhereSEnds, wL), Scale(sLast, wS));
    const float limit = static_cast<float>(out.limit);
    int32_t ix = nS - 1;
    for (; ix < nL - 1 && rows.entryChroma[ix] <= limit; ++ix) {
        const float gw = rows.towardsLg[ix];
        out.Append(PackNearest(Add(Scale(g, gw), Scale(e, 1.0f - gw))));
    }
    out.Append(PackNearest(g));
}
