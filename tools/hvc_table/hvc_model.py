"""The HVC model's forward look-up (HvcToRgb) computed from a reference table.

A mirror of the plug-in's HVCSpace construction and look-up, cell by cell and
on demand, so the generator can see what a user will see for a notation
without building the plug-in: hue byte -> pages at hue x 39 / 255, value
byte -> rows at value x 11 / 255 - 1, chroma byte x 24 / 255 -> chroma
steps, entry e of a cell's ramp at step e + 1. The arithmetic is single
precision operation by operation (every Python double result is rounded to
the nearest float, which for one +, -, x or / of two floats gives the float
result), so the answers are the plug-in's bytes.
"""

import math
import struct

_PACK = struct.Struct("f")


def f32(x):
    """x rounded to the nearest single-precision float."""
    return _PACK.unpack(_PACK.pack(x))[0]


CHROMA_SCALE = f32(24.0 / 255.0)
HUE_SCALE = f32(39.0 / 255.0)
VALUE_SCALE = f32(11.0 / 255.0)
BELOW = f32(1.0 / VALUE_SCALE)
UPPER = f32(255.0 - BELOW)
ON_ROW = f32(0.02)


def _byte(x):
    # The vector conversions saturate: components stay inside 0..255.
    return min(255, max(0, x))


def _nearest(c):
    return tuple(_byte(round(x)) for x in c)


def _truncate(c):
    return tuple(_byte(int(x)) for x in c)


def _scale(c, w):
    return tuple(f32(x * w) for x in c)


def _add(a, b):
    return tuple(f32(x + y) for x, y in zip(a, b))


class RampList:
    def __init__(self, entries, limit):
        self.entries = list(entries)
        self.limit = limit

    def at(self, i):
        """Entry i held to the list."""
        return self.entries[min(max(i, 0), len(self.entries) - 1)]

    @property
    def last(self):
        return self.entries[-1]


def blend_across_hue(x, w, y):
    x_shorter = len(x.entries) < len(y.entries)
    s, lg = (x, y) if x_shorter else (y, x)
    ws = w if x_shorter else f32(1.0 - w)
    wl = f32(1.0 - w) if x_shorter else w
    m, big_m = len(s.entries), len(lg.entries)
    out = [_nearest(_add(_scale(s.entries[k], ws), _scale(lg.entries[k], wl))) for k in range(m)]
    e = _add(_scale(s.last, ws), _scale(lg.last, wl))
    lam = f32(f32(f32(big_m * wl) + f32(m * ws)) / CHROMA_SCALE)
    if big_m == m:
        return RampList(out + [_nearest(e)], min(math.ceil(lam), 255))
    limit = min(math.floor(lam), 255)
    steps = math.floor(f32(limit * CHROMA_SCALE))
    base = out[m - 1]
    to_boundary = tuple(f32(a - b) for a, b in zip(e, base))
    span = float(big_m - m)
    st = 1
    while m - 1 + st < steps:
        out.append(_nearest(_add(base, tuple(f32(f32(d * st) / span) for d in to_boundary))))
        st += 1
    while len(out) < max(steps, m):
        out.append(out[-1])
    out.append(_nearest(e))
    return RampList(out, limit)


def blend_across_value(b, wb, c):
    b_smaller = b.limit < c.limit
    s, lg = (b, c) if b_smaller else (c, b)
    ws = wb if b_smaller else f32(1.0 - wb)
    wl = f32(1.0 - wb) if b_smaller else wb
    qs, ql = float(s.limit), float(lg.limit)
    ns, nl = len(s.entries), len(lg.entries)
    out = [_nearest(_add(_scale(s.entries[k], ws), _scale(lg.at(k), wl))) for k in range(ns - 1)]
    g = _add(_scale(s.last, ws), _scale(lg.last, wl))
    limit = math.floor(f32(f32(ql * wl) + f32(qs * ws)))
    if ns >= nl:
        return RampList(out + [_nearest(g)], limit)
    a = f32((ns - 1) / CHROMA_SCALE)
    f = f32(f32(qs - a) / f32(f32(ns / CHROMA_SCALE) - a))
    e = _add(_scale(_add(_scale(lg.at(ns - 2), f32(1.0 - f)), _scale(lg.at(ns - 1), f)), wl),
             _scale(s.last, ws))
    ix = ns - 1
    while ix < nl - 1 and f32(ix / CHROMA_SCALE) <= limit:
        gw = f32(f32(f32(ix / CHROMA_SCALE) - qs) / f32(ql - qs)) if ql > qs else 1.0
        out.append(_nearest(_add(_scale(g, gw), _scale(e, f32(1.0 - gw)))))
        ix += 1
    out.append(_nearest(g))
    return RampList(out, limit)


class HvcModel:
    """HvcToRgb of the model built from `lists` (page-major, 10 rows a page)."""

    def __init__(self, lists):
        self.table = [RampList(l, math.floor(f32(len(l) / CHROMA_SCALE))) for l in lists]
        self.columns = {}
        self.cells = {}

    def _list(self, page, row):
        return self.table[page * 10 + row]

    def _column(self, hue):
        if hue not in self.columns:
            t = f32(hue * HUE_SCALE)
            h0, h1 = math.floor(t), math.ceil(t)
            w = f32(h1 - t)
            rows = None
            if h0 != h1:
                rows = [blend_across_hue(self._list(h0, r), w, self._list(h1, r)) for r in range(10)]
            self.columns[hue] = (h0, rows)
        return self.columns[hue]

    def _row_list_at(self, hue, p):
        h0, rows = self._column(hue)
        r0, r1 = math.floor(p), math.ceil(p)
        on_row = f32(p - r0) < ON_ROW
        w = f32(r1 - p)
        if rows is None:
            l0 = self._list(h0, r0)
            return l0 if on_row else blend_across_hue(l0, w, self._list(h0, r1))
        return rows[r0] if on_row else blend_across_value(rows[r0], w, rows[r1])

    def cell(self, hue, value):
        """(limit, ramp entries) of a cell."""
        key = (hue, value)
        if key not in self.cells:
            self.cells[key] = self._build_cell(hue, value)
        return self.cells[key]

    def _build_cell(self, hue, j):
        h0, rows = self._column(hue)
        exact = rows is None
        if j == 255:
            return 1, []
        if j < BELOW:
            y = f32(j * VALUE_SCALE)
            if exact:
                row0 = self._list(h0, 0)
                lim = math.floor(f32(f32(len(row0.entries) * y) / CHROMA_SCALE))
                dark = _truncate(_scale(row0.entries[0], y))
                k = 0
                entries = []
                while f32(k / CHROMA_SCALE) < lim:
                    entries.append(dark)
                    k += 1
                entries.append(dark)
            else:
                a = self._row_list_at(hue, f32(f32(math.ceil(BELOW) * VALUE_SCALE) - 1.0))
                z = a.last
                lim = math.floor(f32(a.limit * y))
                target = tuple(f32(f32(c * j) / BELOW) for c in z)
                entries = self._towards(a, lim, target)
                entries.append(_truncate(_scale(z, y)))
            return (1 if j == 0 else lim), entries
        if j <= UPPER:
            l = self._row_list_at(hue, f32(f32(j * VALUE_SCALE) - 1.0))
            return l.limit, list(l.entries)
        top = self._list(h0, 9) if exact else self._row_list_at(hue, f32(f32(231 * VALUE_SCALE) - 1.0))
        z = top.last
        r = 255 - j
        y = f32(r * VALUE_SCALE)
        u = f32(r / BELOW)
        w0 = f32(f32(1.0 - u) * 255.0)
        if exact:
            lim = math.floor(f32(f32(len(top.entries) * y) / CHROMA_SCALE))
        else:
            lim = math.floor(f32(top.limit * y))
        target = tuple(f32(c + w0) for c in _scale(z, u))
        entries = self._towards(top, lim, target)
        white = f32(f32(1.0 - y) * 255.0)
        entries.append(_truncate(tuple(f32(c + white) for c in _scale(z, y))))
        return lim, entries

    @staticmethod
    def _towards(src, lim, target):
        """Entries k of src blended towards target over a ramp of limit lim."""
        lf = float(lim)
        out = []
        if math.floor(f32(lf * CHROMA_SCALE)) >= 1:
            k = 0
            while f32(k / CHROMA_SCALE) < lf:
                tau = f32(k / f32(lf * CHROMA_SCALE))
                out.append(_truncate(_add(_scale(src.at(k), f32(1.0 - tau)), _scale(target, tau))))
                k += 1
        return out

    def to_rgb(self, hue, value, chroma):
        """(in gamut, (r, g, b)); out of gamut gives white."""
        lim, entries = self.cell(hue, value)
        b = f32(chroma * CHROMA_SCALE)
        f = float(math.ceil(b))
        if f <= 1.0:
            if chroma >= lim:
                return False, (255, 255, 255)
            grey = f32(value * f32(1.0 - b))
            return True, _nearest(tuple(f32(c + grey) for c in _scale(entries[0], b)))
        e0 = math.floor(b) - 1
        e1 = math.ceil(b) - 1
        if math.floor(f32(lim * CHROMA_SCALE)) > f:
            w = f32(f - b)
            return True, _nearest(_add(_scale(entries[e0], w), _scale(entries[e1], f32(1.0 - w))))
        if chroma > lim:
            return False, (255, 255, 255)
        a = math.floor(f32(f32(f - 1.0) / CHROMA_SCALE))
        bw = f32(f32(chroma - a) / f32(lim - a)) if lim > a else 1.0
        return True, _nearest(_add(_scale(entries[e0], f32(1.0 - bw)), _scale(entries[e1], bw)))
