// Readers of the swatch formats brindel writes, made from the formats'
// published descriptions and nothing of brindel's writers, so a test that
// reads a file back checks the file, not the writer against itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brtest {

struct ReadSwatch {
    std::string name; // UTF-8; empty where the format has no names
    int red, green, blue;
    // A colour in another model: "CMYK" or "Lab", with the format's own
    // numbers (red, green and blue are then 0); empty for RGB.
    std::string model = {};
    std::vector<double> values = {};
    bool operator==(const ReadSwatch&) const = default;
};

struct ReadPalette {
    std::string title;
    int columns = 0;
    std::vector<ReadSwatch> swatches;
};

// .aco: a version 1 section (space, four 16-bit words per colour), then an
// optional version 2 section (the same and a UTF-16 name). Spaces 0 (RGB,
// level x 257), 2 (CMYK: four words, 0 is full ink) and 7 (Lab: L x 100,
// signed a x 100 and b x 100); nothing when the bytes do not follow the
// layout.
struct AcoFile {
    std::vector<ReadSwatch> version1; // names empty
    std::vector<ReadSwatch> version2;
    bool hasVersion2 = false;
};
std::optional<AcoFile> ReadAco(const std::string& bytes);

// GIMP palette: "GIMP Palette", then "Name:" and "Columns:" headers, "#"
// comments, and one "R G B name" line a colour.
std::optional<ReadPalette> ReadGpl(const std::string& text);

// Adobe swatch exchange: "ASEF", version 1.0, a block count, then blocks of
// type (group start 0xC001, group end 0xC002, colour 0x0001) and length.
// The first group's name is the title; colours are "RGB " floats 0..1,
// "CMYK" floats 0..1 or "LAB " floats (L 0..1, a and b as they are).
std::optional<ReadPalette> ReadAse(const std::string& bytes);

// CSS: custom properties "--name: #rrggbb; /* colour name */" in order.
std::optional<ReadPalette> ReadCss(const std::string& text);

// JSON: {"name": ..., "colours": [{"name", "hex", "rgb"}]}; hex and rgb must agree.
std::optional<ReadPalette> ReadJson(const std::string& text);

} // namespace brtest
