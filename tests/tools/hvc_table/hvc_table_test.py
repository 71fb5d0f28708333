#!/usr/bin/env python3
"""The HVC table generator's measurements against the committed table.

- The report's figures (chips typed into the Munsell fields, HvcToRgb,
  CIEDE2000 against the chip; the generator's fit to the verbatim lists) are
  those of the committed table, and they meet what the table was fitted for.
- The generator's mirror of the model's look-up gives the plug-in's bytes
  (through the real `brindel` executable, when its path is given).
- The fields' typed-text conversions that the comparison relies on.

Usage: hvc_table_test.py [--brindel PATH] [unittest options]
"""

import os
import random
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TOOL = os.path.join(ROOT, "tools", "hvc_table")
sys.path.insert(0, TOOL)
sys.dont_write_bytecode = True

from chip_comparison import CHROMA_FIELD_MAX, VALUE_FIELD_MAX, Comparison, hue_byte, read_chips, units_byte  # noqa: E402
from generate_hvc_table import DEFAULT_CHIPS, DEFAULT_DATA, DEFAULT_OUT, Generator, read_table, report  # noqa: E402
from hvc_model import HvcModel  # noqa: E402
from munsell_data import FAMILIES  # noqa: E402

BRINDEL = None

# The committed table's figures: count, median, 90th percentile, worst.
ALL_CHIPS = (1260, 3.55, 8.26, 14.36)
CHROMA_4_AND_UP = (904, 2.97, 5.16, 9.28)
CHROMA_2_MEDIAN = 6.24
OUT_OF_RANGE = 264
FIT_MEAN = 4.84

# What the table was fitted for. The table before the refit gave a median of
# 4.78 at chroma 4 and up, 6.97 at chroma 2 and 8.63 for the worst family
# (chroma 4 and up), and its generator fitted the verbatim lists to 5.16.
GOAL_MEDIAN = 3.0
GOAL_CHROMA_2 = 6.97
GOAL_FAMILY = 4.5
GOAL_FIT = 5.16

class CommittedTableFigures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lists = read_table(DEFAULT_OUT)
        cls.comparison = Comparison(read_chips(DEFAULT_CHIPS), HvcModel(cls.lists))
        cls.generator = Generator(DEFAULT_DATA)

    def assertFigures(self, got, pinned):
        self.assertEqual(got[0], pinned[0])
        for g, p in zip(got[1:], pinned[1:]):
            self.assertAlmostEqual(g, p, delta=0.005)

    def test_figures_are_the_committed_tables(self):
        c = self.comparison
        self.assertFigures(c.figures(), ALL_CHIPS)
        self.assertFigures(c.figures(lambda chip: chip.chroma >= 4), CHROMA_4_AND_UP)
        self.assertAlmostEqual(c.figures(lambda chip: chip.chroma == 2)[1], CHROMA_2_MEDIAN, delta=0.005)
        self.assertEqual(len(c.out_of_range), OUT_OF_RANGE)
        fit = float(self.generator.fit_report().splitlines()[-1].split()[1])
        self.assertAlmostEqual(fit, FIT_MEAN, delta=0.005)

    def test_report_prints_the_committed_tables_figures(self):
        text = report(self.generator, self.lists, DEFAULT_CHIPS)
        self.assertIn("all        %6d %7.2f %6.2f %6.2f" % ALL_CHIPS, text)
        self.assertIn("chroma>=4  %6d %7.2f %6.2f %6.2f" % CHROMA_4_AND_UP, text)
        self.assertIn("median %.2f over accepted chips" % CHROMA_4_AND_UP[1], text)
        self.assertIn("all       %6.2f" % FIT_MEAN, text)
        for family in FAMILIES:
            self.assertIn("family %-3s" % family, text)

    def test_table_meets_its_goals(self):
        c = self.comparison
        self.assertLessEqual(c.headline(), GOAL_MEDIAN)
        self.assertLessEqual(c.figures(lambda chip: chip.chroma == 2)[1], GOAL_CHROMA_2)
        for family in FAMILIES:
            with self.subTest(family=family):
                median = c.figures(lambda chip: chip.family_name == family and chip.chroma >= 4)[1]
                self.assertLessEqual(median, GOAL_FAMILY)
        fit = float(self.generator.fit_report().splitlines()[-1].split()[1])
        self.assertLessEqual(fit, GOAL_FIT)


class TypedFields(unittest.TestCase):
    def test_notation_to_bytes(self):
        # (family, number) -> hue byte, through whole degrees.
        for family, number, byte in [("R", 0, 0), ("R", 5, 13), ("YR", 5, 38), ("Y", 5, 64),
                                     ("RP", 10, 0), ("RP", 7.5, 250), ("PB", 2.5, 186)]:
            with self.subTest(hue="%g%s" % (number, family)):
                self.assertEqual(hue_byte(FAMILIES.index(family), number), byte)
        for number, maximum, byte in [(5, VALUE_FIELD_MAX, 119), (10.75, VALUE_FIELD_MAX, 255),
                                      (0, VALUE_FIELD_MAX, 0), (22, CHROMA_FIELD_MAX, 255),
                                      (30, CHROMA_FIELD_MAX, 255), (2, CHROMA_FIELD_MAX, 23)]:
            with self.subTest(number=number, maximum=maximum):
                self.assertEqual(units_byte(number, maximum), byte)


@unittest.skipIf(BRINDEL is None and "--brindel" not in sys.argv, "no brindel executable given")
class ModelMirror(unittest.TestCase):
    """The Python look-up against the plug-in's, through `brindel convert`."""

    def convert(self, notations):
        text = "".join(n + "\n" for n in notations)
        run = subprocess.run([BRINDEL, "convert", "--batch", "--to", "rgb"], input=text,
                             capture_output=True, text=True, check=True)
        return run.stdout.splitlines()

    def test_cells_across_the_grid(self):
        model = HvcModel(read_table(DEFAULT_OUT))
        rnd = random.Random(21)
        cells = [(h, v, c) for h in (0, 1, 85, 170, 254, 255) for v in (1, 12, 23, 24, 116, 231, 232, 250)
                 for c in (0, 5, 11, 40, 120)]
        cells += [(rnd.randrange(256), rnd.randrange(1, 255), rnd.randrange(256)) for _ in range(3000)]
        inside = [(cell, rgb) for cell, (ok, rgb) in ((cell, model.to_rgb(*cell)) for cell in cells) if ok]
        self.assertGreater(len(inside), 1000)
        notations = []
        for (h, v, c), _ in inside:
            degrees = int(h * 360.0 / 256.0 + 0.5)
            notations.append("%s  %.6f %.6f/%.6f" % (FAMILIES[degrees // 36].strip(), (degrees % 36) / 3.6,
                                                    v * 10.75 / 255.0, c * 22.0 / 255.0))
        got = self.convert(notations)
        self.assertEqual(len(got), len(inside))
        for ((cell, rgb), line) in zip(inside, got):
            self.assertEqual(line, "rgb(%d,%d,%d)" % rgb, cell)


if __name__ == "__main__":
    if "--brindel" in sys.argv:
        i = sys.argv.index("--brindel")
        BRINDEL = sys.argv[i + 1]
        del sys.argv[i:i + 2]
    unittest.main()
