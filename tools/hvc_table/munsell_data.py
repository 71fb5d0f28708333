"""Munsell renotation data: reading, interpolation and conversion to sRGB.

The renotation gives CIE xyY under Illuminant C (2 degree observer) for hue
pages every 2.5 Munsell hue steps, values 0.2..10 and even chromas. A colour
at any (hue, value, chroma) is found by interpolating linearly in xy along
chroma (extrapolating past the last chroma along the last segment, which
follows the hue line), between the two pages around the hue, and between the
two data values around the value. Y follows from the value through the ASTM
D1535 polynomial, so lightness stays exact between data rows.
"""

import bisect
import csv
import math

FAMILIES = ["R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP"]

# Illuminant C white point (the renotation's) and D65.
WHITE_C = (0.31006, 0.31616)
WHITE_D65 = (0.31270, 0.32900)

# The data's Y is relative to magnesium oxide; this turns it into a luminance
# factor relative to the perfect diffuser (the scale of the ASTM D1535
# polynomial).
MGO_TO_DIFFUSER = 0.975


def hue_number(text):
    """'2.5GY' -> 32.5 on the 100-step circle where 10RP is 100 (= 0)."""
    i = 0
    while i < len(text) and (text[i].isdigit() or text[i] == "."):
        i += 1
    return float(text[:i]) + 10.0 * FAMILIES.index(text[i:])


def page_of_hue(number):
    """Hue page k holds Munsell hue 2.5 k; page 0 is 10RP (hue 100 = 0)."""
    return int(round(number / 2.5)) % 40


def munsell_y(value):
    """ASTM D1535: luminance factor (percent of the perfect diffuser) of a value."""
    v = value
    return v * (1.1914 + v * (-0.22533 + v * (0.23352 + v * (-0.020484 + v * 0.00081939))))


def value_of_y(y):
    """Inverse of munsell_y by bisection (monotonic on 0..10.5)."""
    lo, hi = 0.0, 10.5
    for _ in range(60):
        mid = (lo + hi) / 2
        if munsell_y(mid) < y:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


class Renotation:
    def __init__(self, path):
        # pages[page][value] = sorted list of (chroma, x, y)
        self.pages = [dict() for _ in range(40)]
        with open(path, newline="") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                page = page_of_hue(hue_number(row["hue"]))
                value = float(row["value"])
                self.pages[page].setdefault(value, []).append(
                    (float(row["chroma"]), float(row["x"]), float(row["y"])))
        for page in self.pages:
            for value, series in page.items():
                page[value] = [(0.0,) + WHITE_C] + sorted(series)
        self.values = sorted(set().union(*[set(p) for p in self.pages]))

    def xy_at(self, page, value, chroma):
        """Chromaticity on a data page at a data value (one of self.values)."""
        series = self.pages[page].get(value)
        if series is None:
            return WHITE_C
        i = 1
        while i < len(series) - 1 and chroma > series[i][0]:
            i += 1
        c0, x0, y0 = series[i - 1]
        c1, x1, y1 = series[i]
        t = (chroma - c0) / (c1 - c0)
        return (x0 + t * (x1 - x0), y0 + t * (y1 - y0))

    def xy_on_value(self, hue, value, chroma):
        """Chromaticity at a data value, between the two pages around the hue."""
        pos = (hue / 2.5) % 40
        p0 = int(math.floor(pos))
        t = pos - p0
        x0, y0 = self.xy_at(p0, value, chroma)
        if t < 1e-9:
            return x0, y0
        x1, y1 = self.xy_at((p0 + 1) % 40, value, chroma)
        return x0 + t * (x1 - x0), y0 + t * (y1 - y0)

    def xyY(self, hue, value, chroma):
        """xyY (Y relative to the perfect diffuser, 0..1) of a Munsell colour.

        hue on the 100-step circle (0 = 10RP), any value and chroma: xy is
        interpolated between the data values around the value, Y follows
        from the value itself.
        """
        vals = self.values
        v = min(max(value, vals[0]), vals[-1])
        i = bisect.bisect_left(vals, v)
        hi = vals[i]
        lo = hi if hi == v else vals[i - 1]
        x, y = self.xy_on_value(hue, lo, chroma)
        if hi != lo:
            t = (v - lo) / (hi - lo)
            xh, yh = self.xy_on_value(hue, hi, chroma)
            x, y = x + t * (xh - x), y + t * (yh - y)
        return x, y, munsell_y(value) / 100.0


def _xyz(x, y, Y):
    if y <= 1e-9:
        return (0.0, 0.0, 0.0)
    return (x * Y / y, Y, (1 - x - y) * Y / y)


def _mat_vec(m, v):
    return tuple(sum(m[i][j] * v[j] for j in range(3)) for i in range(3))


def _mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _mat_inv(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return [[(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det],
            [(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det],
            [(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det]]


BRADFORD = [[0.8951, 0.2664, -0.1614], [-0.7502, 1.7135, 0.0367], [0.0389, -0.0685, 1.0296]]
XYZ_TO_SRGB = [[3.2404542, -1.5371385, -0.4985314],
               [-0.9692660, 1.8760108, 0.0415560],
               [0.0556434, -0.2040259, 1.0572252]]


def _bradford(src, dst):
    ws = _mat_vec(BRADFORD, _xyz(src[0], src[1], 1.0))
    wd = _mat_vec(BRADFORD, _xyz(dst[0], dst[1], 1.0))
    scale = [[wd[0] / ws[0], 0, 0], [0, wd[1] / ws[1], 0], [0, 0, wd[2] / ws[2]]]
    return _mat_mul(_mat_inv(BRADFORD), _mat_mul(scale, BRADFORD))


C_TO_SRGB_LINEAR = _mat_mul(XYZ_TO_SRGB, _bradford(WHITE_C, WHITE_D65))


def _encode(c):
    """sRGB transfer function, odd-extended so out-of-gamut values stay ordered."""
    s = -1.0 if c < 0 else 1.0
    c = abs(c)
    e = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return s * e * 255.0


def xyY_to_srgb(x, y, Y):
    """Unclipped sRGB on 0..255 (may lie outside) of an Illuminant C xyY."""
    X, Y, Z = _xyz(x, y, Y)
    return tuple(_encode(m[0] * X + m[1] * Y + m[2] * Z) for m in C_TO_SRGB_LINEAR)


def srgb_linear(c):
    """Linear light (0..1) of an sRGB component on 0..255."""
    c = c / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def srgb_luminance(rgb):
    """Luminance factor (0..1, D65) of an sRGB triple on 0..255."""
    r, g, b = (srgb_linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def value_of_srgb(rgb):
    """Munsell value whose neutral has the luminance of this sRGB colour."""
    return value_of_y(srgb_luminance(rgb) * 100.0)
