#pragma once
// What the palette generator is asked for: the lattice step, the contrast
// rule with its target and tolerance, and the base colours the rule measures
// from. Built from the palette settings by MakePaletteSpec.

#include <cstdint>

#include "colour/PackedColor.h"

enum Palette_Mode : int32_t { Range = 0, AutoRange = 1, Proportional = 2 };

// Axis orders, outermost loop first.
enum Palette_Order : int32_t { HVC = 0, HCV = 1, CHV = 2, CVH = 3, VCH = 4, VHC = 5 };

using Palette_Test = bool (*)(HvcColor candidate, double target, double tolerance, HvcColor first,
                              HvcColor second);

struct Palette_Spec {
    int32_t divisions = 40; // lattice step is 255 div divisions
    double tolerance = 0.5;
    const HvcColor* first = nullptr;
    const HvcColor* second = nullptr; // read only by the proportional test
    Palette_Test test = nullptr;
    double target = 20.0; // negative: the automatic passes
};

struct Palette_Settings {
    Palette_Mode mode = Range;
    int32_t depth = 100;     // 0..100
    int32_t contrast = 20;   // 0..86 (Range)
    double accuracy = 0.5;   // 0.5..5.0 (Range, Proportional)
    double proportion = 1.0; // 1.0..5.0 (Proportional)
};

// The generator settings for the panel settings; first and second must outlive it (outside
// Proportional mode pass the same colour twice).
Palette_Spec MakePaletteSpec(const Palette_Settings& settings, const HvcColor& first,
                             const HvcColor& second);
