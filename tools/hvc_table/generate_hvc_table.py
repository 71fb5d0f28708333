#!/usr/bin/env python3
"""Writes the HVC reference table (plugin/colour/HvcReferenceTable.cpp).

Python 3 standard library only; the output depends on nothing but the
renotation data file and fixed_lists.py, so running it twice gives the same
bytes. The generated file is committed: the build never runs this program.

Each list: sample 0 is the row's neutral reference; sample s >= 1 is the
renotation colour at (page hue, row value, (s + 0.5) x step chroma) in sRGB,
tinted towards the warm neutral mostly on its first samples and pulled a
little towards the straight sRGB line from the neutral to its end. The hue,
step and tint are fitted between the chips typed into the picker's Munsell
fields (what a user sees; --report) and the five lists given verbatim, which
replace their generated cells. README.md gives the method and the figures.

Usage:
  generate_hvc_table.py [--data TSV] [--out CPP]   write the table
  generate_hvc_table.py --check                    exit 1 if the committed file differs
  generate_hvc_table.py --report [--table CPP]     fit against the verbatim lists, and
                                                   the renotation chips through the model
"""

import argparse
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

from fixed_lists import ROW0_NEUTRAL_PAGE0, ROW_NEUTRALS, SAMPLE_COUNTS, VERBATIM  # noqa: E402
from munsell_data import Renotation, value_of_srgb, xyY_to_srgb  # noqa: E402
from chip_comparison import Comparison, read_chips  # noqa: E402
from hvc_model import HvcModel  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_DATA = os.path.join(HERE, "munsell-renotation-all.tsv")
DEFAULT_CHIPS = os.path.join(HERE, "munsell-renotation-real.tsv")
DEFAULT_OUT = os.path.join(ROOT, "plugin", "colour", "HvcReferenceTable.cpp")

PAGES = 40
ROWS = 10
BOUNDARY_SEARCH_STEP = 0.5
BOUNDARY_SEARCH_MAX = 60.0

# The model's own scales (hvc_model.py): hue byte i lies on page i x 39 / 255
# and the hue field shows it as i x 360 / 256 degrees, so page k shows as
# Munsell hue k x FIELD_PAGE_HUE (2.5 k at page 0, 2.2 steps more at page 39).
FIELD_PAGE_HUE = (255.0 / 39.0) * (100.0 / 256.0)

# Where the samples sit, fitted between two measures (the README's table):
# the chips typed into the Munsell fields, which want page k at the hue the
# fields show, sample s at (s + 1) x 22 / 24 Munsell chroma and no tint; and
# the five verbatim lists, which sit at the data's hue 2.5 k, keep the warm
# neutral's tint and run straighter in sRGB.
HUE_SHIFT = 0.5  # share of the fields' hue offset taken by the pages
CHROMA_STEP = 1.11 * 22.0 / 24.0  # Munsell chroma per sample ...
FIRST_STEP = 0.5  # ... sample s sitting at (s + FIRST_STEP) steps
TINT = 0.5  # share of the neutral's tint at the last sample ...
TINT_POWER = 0.75  # ... growing as (s / (n - 1)) ** TINT_POWER
TINT_HEAD = 2.5  # full tint at sample 1, fading out over this many samples
STRAIGHT_WEIGHT = 0.15  # share of the straight sRGB line from the neutral
# The top row's lists hold the lightest colours, which typed notations reach
# only from value 9 up and then for a fifth (value 9 lies at row position
# 8.19): there the lists keep the verbatim lists' straight run.
TOP_ROW_STRAIGHT_WEIGHT = 0.5


def channel_curve(x, data_neutral, reference_neutral):
    """Piecewise-linear map through (0,0), (data, reference), (255,255)."""
    x = min(255.0, max(0.0, x))
    if x <= data_neutral:
        return x * reference_neutral / data_neutral if data_neutral > 0 else x
    if data_neutral >= 255:
        return x
    return reference_neutral + (x - data_neutral) * (255 - reference_neutral) / (255 - data_neutral)


class Generator:
    def __init__(self, data_path):
        self.data = Renotation(data_path)

    def srgb(self, hue, value, chroma):
        return xyY_to_srgb(*self.data.xyY(hue, value, chroma))

    def inside(self, hue, value, chroma):
        rgb = self.srgb(hue, value, chroma)
        return min(rgb) >= 0 and max(rgb) <= 255

    def boundary_chroma(self, hue, value):
        """Largest chroma whose colour is inside sRGB (to about 0.001)."""
        c = 0.0
        while c < BOUNDARY_SEARCH_MAX and self.inside(hue, value, c + BOUNDARY_SEARCH_STEP):
            c += BOUNDARY_SEARCH_STEP
        lo, hi = c, c + BOUNDARY_SEARCH_STEP
        for _ in range(10):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if self.inside(hue, value, mid) else (lo, mid)
        return lo

    def neutral(self, page, row):
        if row > 0:
            return ROW_NEUTRALS[row]
        if page == 0:
            return ROW0_NEUTRAL_PAGE0
        # Other pages: the grey of page 0's row-0 luminance, tinted like row 1.
        value = value_of_srgb(ROW0_NEUTRAL_PAGE0)
        grey = self.srgb(0, value, 0)
        tint_ref = ROW_NEUTRALS[1]
        tint_data = self.srgb(0, value_of_srgb(tint_ref), 0)
        return tuple(int(round(grey[i] * tint_ref[i] / tint_data[i])) for i in range(3))

    def generated_list(self, page, row):
        n = SAMPLE_COUNTS[page][row]
        ref = self.neutral(page, row)
        hue = page * (2.5 + HUE_SHIFT * (FIELD_PAGE_HUE - 2.5))
        value = value_of_srgb(ref)
        # Even steps; where they would stop short of the row's sRGB boundary
        # they widen so that the last lands on it. Past the boundary the
        # colour is clipped.
        step = max(CHROMA_STEP, self.boundary_chroma(hue, value) / (n - 1 + FIRST_STEP))
        grey = self.srgb(hue, value, 0)
        path = []
        for s in range(1, n):
            rgb = self.srgb(hue, value, (s + FIRST_STEP) * step)
            # The neutral's warmth, mostly on the first samples (where the
            # verbatim lists show it most and typed chromas barely reach).
            a = max(TINT * (s / (n - 1)) ** TINT_POWER, 1.0 - (s - 1) / TINT_HEAD)
            path.append(tuple((1 - a) * rgb[i] + a * channel_curve(rgb[i], grey[i], ref[i])
                              for i in range(3)))
        end = path[-1] if path else ref
        k = TOP_ROW_STRAIGHT_WEIGHT if row == ROWS - 1 else STRAIGHT_WEIGHT
        out = [ref]
        for s in range(1, n):
            t = s / (n - 1)
            out.append(tuple(
                int(min(255, max(0, math.floor(
                    k * (ref[i] + (end[i] - ref[i]) * t) + (1 - k) * path[s - 1][i] + 0.5))))
                for i in range(3)))
        return out

    def table(self):
        lists = []
        for page in range(PAGES):
            for row in range(ROWS):
                lists.append(VERBATIM.get((page, row)) or self.generated_list(page, row))
        return lists

    def fit_report(self):
        lines = ["list        mean  worst"]
        every = []
        for (page, row), ref in sorted(VERBATIM.items()):
            gen = self.generated_list(page, row)
            diffs = [abs(a[i] - b[i]) for a, b in zip(gen[1:], ref[1:]) for i in range(3)]
            every += diffs
            lines.append("p%-2d r%d    %6.2f  %5d" % (page, row, sum(diffs) / len(diffs), max(diffs)))
        lines.append("all       %6.2f  %5d" % (sum(every) / len(every), max(every)))
        return "\n".join(lines)


HEADER = """\
// Generated by tools/hvc_table/generate_hvc_table.py; do not edit by hand.
//
// The HVC reference table: RGB samples on 40 hue pages x 10 value rows.
// Source: the Munsell renotation data (xyY, Illuminant C), hue page k = Munsell
// hue about 2.5 k (page 0 = 10RP), row r = the Munsell value of the row's
// neutral reference (about r + 1), sample s >= 1 at (s + 0.5) x about one
// Munsell chroma. Conversion: Bradford C -> D65, sRGB; tinted towards the
// neutral, pulled a little towards the straight sRGB line from the neutral to
// the list's end; clipped to 0..255. tools/hvc_table/README.md has the details.
// Layout: lists in page-major order (page 0 rows 0..9, page 1 rows 0..9, ...),
// each ordered by chroma step; sample 0 of a list is its row's neutral
// reference. Counts per (page, row) list: kHvcSampleCounts[page * 10 + row].
// Encoding: one byte per component, R, G, B.

#include "colour/HvcReferenceTable.h"

"""


def render(lists):
    total = sum(len(l) for l in lists)
    out = [HEADER]
    # The table keeps its own layout: one line per page, samples in rows.
    out.append("// clang-format off\n")
    out.append("static_assert(kHvcSampleTotal == %d);\n\n" % total)
    out.append("const std::uint8_t kHvcSampleCounts[kHvcPages * kHvcRows] = {\n")
    for page in range(PAGES):
        counts = ", ".join("%2d" % len(lists[page * ROWS + r]) for r in range(ROWS))
        out.append("    %s, // page %d\n" % (counts, page))
    out.append("};\n\n")
    out.append("const std::uint8_t kHvcSamples[kHvcSampleTotal][3] = {\n")
    for page in range(PAGES):
        for row in range(ROWS):
            out.append("    // page %d, row %d\n" % (page, row))
            samples = lists[page * ROWS + row]
            for i in range(0, len(samples), 6):
                chunk = " ".join("{%d, %d, %d}," % s for s in samples[i:i + 6])
                out.append("    %s\n" % chunk)
    out.append("};\n")
    out.append("// clang-format on\n")
    return "".join(out)


def read_table(path):
    """The lists of a table file written by render(), page-major."""
    with open(path) as f:
        text = f.read()
    counts_part = text.split("kHvcSampleCounts[kHvcPages * kHvcRows] = {")[1].split("};")[0]
    counts = [int(n) for n in re.findall(r"^\s*([\d, ]+?),\s*//", counts_part, re.M)
              for n in n.split(",")]
    samples_part = text.split("kHvcSamples[kHvcSampleTotal][3] = {")[1].split("};")[0]
    samples = [tuple(int(c) for c in t)
               for t in re.findall(r"\{(\d+), (\d+), (\d+)\}", samples_part)]
    lists, start = [], 0
    for n in counts:
        lists.append(samples[start:start + n])
        start += n
    return lists


def report(gen, lists, chips_path):
    """The fit to the verbatim lists beside the chip comparison of `lists`."""
    comparison = Comparison(read_chips(chips_path), HvcModel(lists))
    return "\n".join([
        "Fit of the generated lists to the verbatim lists (per channel, 0..255):",
        gen.fit_report(),
        "",
        "Notation typed into the Munsell fields -> HvcToRgb, against the chip (CIEDE2000):",
        comparison.table(),
        "",
        "headline: median %.2f over accepted chips of chroma 4 and up" % comparison.headline(),
    ])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", default=DEFAULT_DATA)
    ap.add_argument("--chips", default=DEFAULT_CHIPS)
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--report", action="store_true")
    ap.add_argument("--table", help="with --report: compare the chips with this table file "
                    "rather than with the generated table")
    args = ap.parse_args()

    gen = Generator(args.data)
    if args.report:
        lists = read_table(args.table) if args.table else gen.table()
        print(report(gen, lists, args.chips))
        return 0
    text = render(gen.table())
    if args.check:
        with open(args.out) as f:
            if f.read() != text:
                print("%s is out of date; rerun %s" % (args.out, os.path.basename(__file__)))
                return 1
        return 0
    with open(args.out, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
