"""How far the picker's HVC model lands from the renotation chips.

Each chip inside sRGB is typed into the picker's Munsell fields (hue text,
value 0..10.75, chroma 0..22, through the fields' own conversions to bytes),
converted by the model's HvcToRgb (hvc_model.py) and compared with the
chip's own sRGB colour by CIEDE2000. Chips the model calls out of range, and
chips beyond the chroma field's 22, are counted but not measured.
"""

import csv
import math

from hvc_model import f32
from munsell_data import FAMILIES, MGO_TO_DIFFUSER, srgb_linear, xyY_to_srgb

VALUE_FIELD_MAX = f32(10.75)
CHROMA_FIELD_MAX = f32(22.0)
# Chips whose sRGB components lie within half a byte of 0..255 are inside.
GAMUT_SLACK = 0.5


def hue_byte(family, number):
    """The Munsell hue field: text -> degrees -> hue byte."""
    step = f32(number)
    total = f32(f32(f32(step / 10.0) * 36.0) + f32(f32(family / 10.0) * 360.0))
    degrees = int(f32(total + 0.5)) % 360
    b = int(f32(f32(f32(degrees * 256.0) / 360.0) + 0.5))
    return b % 256


def units_byte(number, maximum):
    """A Munsell value or chroma field: number -> byte."""
    held = f32(min(max(number, 0.0), maximum))
    return min(255, max(0, int(f32(f32(f32(held * 255.0) / maximum) + 0.5))))


def _lab(rgb):
    """CIELAB (D65 white) of an sRGB triple on 0..255."""
    r, g, b = (srgb_linear(c) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    dh = 0.0
    if c1p * c2p:
        dh = h2p - h1p
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    lm, cm = (l1 + l2) / 2, (c1p + c2p) / 2
    hm = h1p + h2p
    if c1p * c2p:
        if abs(h1p - h2p) > 180:
            hm += 360 if hm < 360 else -360
        hm /= 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    sl = 1 + 0.015 * (lm - 50) ** 2 / math.sqrt(20 + (lm - 50) ** 2)
    sc = 1 + 0.045 * cm
    sh = 1 + 0.015 * cm * t
    rt = (-2 * math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7))
          * math.sin(math.radians(60 * math.exp(-(((hm - 275) / 25) ** 2)))))
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2
                     + rt * (dc / sc) * (dhh / sh))


class Chip:
    def __init__(self, hue, value, chroma, x, y, big_y):
        i = 0
        while hue[i].isdigit() or hue[i] == ".":
            i += 1
        self.name = "%s %g/%g" % (hue, value, chroma)
        self.family_name = hue[i:]
        self.family = FAMILIES.index(self.family_name)
        self.number = float(hue[:i])
        self.value = value
        self.chroma = chroma
        self.srgb = xyY_to_srgb(x, y, big_y * MGO_TO_DIFFUSER / 100.0)

    def inside_srgb(self):
        return all(-GAMUT_SLACK <= c <= 255 + GAMUT_SLACK for c in self.srgb)

    def typed(self):
        return (hue_byte(self.family, self.number), units_byte(self.value, VALUE_FIELD_MAX),
                units_byte(self.chroma, CHROMA_FIELD_MAX))


def read_chips(path):
    with open(path, newline="") as f:
        return [Chip(r["hue"], float(r["value"]), float(r["chroma"]), float(r["x"]),
                     float(r["y"]), float(r["Y"]))
                for r in csv.DictReader(f, delimiter="\t")]


def _clip(rgb):
    return tuple(min(255.0, max(0.0, c)) for c in rgb)


class Comparison:
    """Forward differences of every chip inside sRGB against one model."""

    def __init__(self, chips, model):
        self.measured = []  # (chip, dE)
        self.out_of_range = []
        self.beyond_field = []
        for chip in chips:
            if not chip.inside_srgb():
                continue
            if chip.chroma > CHROMA_FIELD_MAX:
                self.beyond_field.append(chip)
                continue
            inside, rgb = model.to_rgb(*chip.typed())
            if not inside:
                self.out_of_range.append(chip)
                continue
            self.measured.append((chip, delta_e2000(_lab(_clip(chip.srgb)), _lab(rgb))))

    def figures(self, keep=lambda chip: True):
        """(count, median, 90th percentile, worst) of the measured chips kept."""
        d = sorted(e for chip, e in self.measured if keep(chip))
        if not d:
            return 0, 0.0, 0.0, 0.0
        return len(d), _quantile(d, 0.5), _quantile(d, 0.9), d[-1]

    def headline(self):
        """The median over accepted chips of chroma 4 and up."""
        return self.figures(lambda chip: chip.chroma >= 4)[1]

    def worst_family(self):
        """The largest hue family median over accepted chips of chroma 4 and up."""
        return max(self.figures(lambda c, f=f: c.family_name == f and c.chroma >= 4)[1]
                   for f in FAMILIES)

    def table(self):
        rows = [("all", self.figures())]
        rows.append(("chroma>=4", self.figures(lambda c: c.chroma >= 4)))
        for v in sorted({c.value for c, _ in self.measured}):
            rows.append(("value %g" % v, self.figures(lambda c, v=v: c.value == v)))
        for c in sorted({c.chroma for c, _ in self.measured}):
            rows.append(("chroma %g" % c, self.figures(lambda k, c=c: k.chroma == c)))
        for fam in FAMILIES:
            rows.append(("family %s" % fam, self.figures(lambda c, f=fam: c.family_name == f)))
        for fam in FAMILIES:
            rows.append(("%s, c>=4" % fam, self.figures(
                lambda c, f=fam: c.family_name == f and c.chroma >= 4)))
        lines = ["chips       count  median    p90  worst"]
        for name, (n, med, p90, worst) in rows:
            lines.append("%-10s %6d %7.2f %6.2f %6.2f" % (name, n, med, p90, worst))
        lines.append("inside sRGB %d: measured %d, out of range %d, chroma beyond 22: %d" % (
            len(self.measured) + len(self.out_of_range) + len(self.beyond_field),
            len(self.measured), len(self.out_of_range), len(self.beyond_field)))
        return "\n".join(lines)


def _quantile(sorted_values, q):
    pos = q * (len(sorted_values) - 1)
    lo = math.floor(pos)
    hi = min(lo + 1, len(sorted_values) - 1)
    return sorted_values[lo] + (sorted_values[hi] - sorted_values[lo]) * (pos - lo)
