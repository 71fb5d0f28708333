#include "shown_colour_check.h"

#include "RealColourServices.h"
#include "colour/ColorRecord.h"
#include "colour/ConversionContext.h"
#include "colour/FieldKind.h"
#include "colour/HvcConversions.h"
#include "picker/NumericFields.h"
#include "resources/PickerItems.h"
#include "script_steps.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

namespace brtest::sessions {
namespace {

// How far a model's shown numbers may lie from the hexadecimal field's
// colour. Either way round counts: the numbers converted to RGB (in RGB
// levels), or the hexadecimal colour converted to the model (in the stored
// components: degrees for HSB's hue, bytes otherwise). Each model shows
// rounded numbers (percents of 255 levels, degrees of a 256-step hue, the
// CMYK profile's round trip), and the HVC model's two directions are not
// each other's exact inverse; what a fault leaves (a 0 for a 10, a red hue
// for blue) lies far beyond these.
struct GroupRule {
    FieldGroup group;
    const char* name;
    int toRgb;           // the shown numbers as RGB against the hexadecimal colour
    int fromRgb;         // the hexadecimal colour in the model against the numbers
    int hueTurn;         // the first component is a hue of this many steps (0: none)
    int32_t warningIcon; // while shown, the model's numbers are another colour
};
constexpr std::array<GroupRule, 5> kGroups{{
    {kRgbGroup, "RGB", 0, 0, 0, 0},
    {kHsbGroup, "HSB", 3, 3, 360, 0},
    {kLabGroup, "Lab", 4, 3, 0, 0},
    {kCmykGroup, "CMYK", 12, 8, 0, PickerItem::kGamutWarningIcon},
    {kHvcGroup, "HVC", 10, 4, 256, PickerItem::kHvcWarningIcon},
}};

// The colour handed back is converted to the space it came in and back to
// RGB by the host: the same roundings once more.
int ReturnedTolerance(const std::string& space) {
    if (space == "rgb") return 0;
    // The host's Lab keeps whole units of L, a and b: near the edge of sRGB
    // one unit moves a component by several levels.
    if (space == "cmyk" || space == "lab") return 12;
    return 4;
}

// One set of colour services for the whole process: opening the profile
// and building the model take long.
const RealColourServices& Services() {
    static const auto services = std::make_unique<RealColourServices>();
    return *services;
}

std::optional<std::array<int, 3>> HexColour(const std::string& text) {
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const long packed = std::strtol(text.c_str(), nullptr, 16);
    return std::array<int, 3>{static_cast<int>(packed >> 16 & 0xFF),
                              static_cast<int>(packed >> 8 & 0xFF),
                              static_cast<int>(packed & 0xFF)};
}

float MaximumOf(int32_t item) {
    if (item == PickerItem::kMunsellValueField) return kMunsellValueMaximum;
    if (item == PickerItem::kMunsellChromaField) return kMunsellChromaMaximum;
    return 0.0f;
}

// The stored components a model's visible fields describe, read the way
// the fields read typed text; nothing when a component's field is missing.
std::optional<std::array<int16_t, 4>> ShownStored(const Checkpoint& shown, FieldGroup group) {
    std::array<int16_t, 4> stored{};
    std::array<bool, 4> found{};
    for (const NumericField& row : kNumericFields) {
        if (row.group != group) continue;
        const auto item = shown.find(row.item);
        if (item == shown.end() || !item->second.visible) continue;
        stored[row.component] = static_cast<int16_t>(
            TextToStored(row.kind, item->second.text, MaximumOf(row.item)).stored);
        found[row.component] = true;
    }
    const int components = group == kCmykGroup ? 4 : 3;
    for (int i = 0; i < components; ++i)
        if (!found[i]) return std::nullopt;
    return stored;
}

std::array<int16_t, 4> Converted(const ColorRecord& colour, int32_t space) {
    Services().Use();
    std::array<int16_t, 4> out{};
    colour.ConvertTo(space, out.data(), nullptr);
    ClearConversionContext();
    return out;
}

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    int d = 0;
    for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(a[i] - b[i]));
    return d;
}

// The larger of the component differences; a hue the short way round.
// Near black one RGB level moves Lab's a and b by several units, so there
// they count less the darker the colour (L below 20 %, in bytes below 51).
int StoredDistance(const std::array<int16_t, 4>& a, const std::array<int16_t, 4>& b,
                   FieldGroup group, int hueTurn) {
    const int components = group == kCmykGroup ? 4 : 3;
    int d = 0;
    for (int i = 0; i < components; ++i) {
        int diff = std::abs(a[i] - b[i]);
        if (i == 0 && hueTurn > 0) diff = std::min(diff % hueTurn, hueTurn - diff % hueTurn);
        if (group == kLabGroup && i > 0) diff -= std::max(0, 51 - std::min<int>(a[0], b[0])) / 2;
        d = std::max(d, diff);
    }
    return d;
}

// Every byte a field shows as its text (73 % stands for bytes 185 to 187):
// the shown numbers describe a few stored colours, not one.
std::vector<int16_t> BytesShownAs(const NumericField& row, const std::string& text) {
    const int32_t read = TextToStored(row.kind, text, MaximumOf(row.item)).stored;
    std::vector<int16_t> bytes;
    for (int32_t b = std::max(0, read - 3); b <= std::min(255, read + 3); ++b)
        if (StoredToText(row.kind, b, MaximumOf(row.item)) == text)
            bytes.push_back(static_cast<int16_t>(b));
    if (bytes.empty()) bytes.push_back(static_cast<int16_t>(read));
    return bytes;
}

// Whether some HVC colour the shown fields stand for lies within the
// tolerance of the hexadecimal colour. Near the model's edge for vivid
// greens one byte of value (0.4 %) moves red by a dozen levels, so the
// colour the window holds can lie past the tolerance of the one colour the
// texts read back as, though its fields show it faithfully.
bool SomeShownHvcIs(const Checkpoint& shown, const std::array<int, 3>& hex, int tolerance) {
    std::array<std::vector<int16_t>, 3> bytes;
    for (const NumericField& row : kNumericFields) {
        const auto item = shown.find(row.item);
        if (row.group != kHvcGroup || item == shown.end() || !item->second.visible) continue;
        bytes[row.component] = BytesShownAs(row, item->second.text);
    }
    for (int16_t h : bytes[0])
        for (int16_t v : bytes[1])
            for (int16_t c : bytes[2]) {
                RgbColor rgb = 0;
                if (!HvcToRgb(Services().HvcHandle(), PackColor(h, v, c), &rgb)) continue;
                const std::array<int, 3> held{ColorByte(rgb, 0), ColorByte(rgb, 1),
                                              ColorByte(rgb, 2)};
                if (Distance(held, hex) <= tolerance) return true;
            }
    return false;
}

bool HoldsHvc(const std::array<int16_t, 4>& hvc) {
    RgbColor rgb = 0;
    return HvcToRgb(Services().HvcHandle(), PackColor(hvc[0], hvc[1], hvc[2]), &rgb);
}

std::string Describe(const std::array<int, 3>& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

bool WarningShown(const Checkpoint& shown, int32_t icon) {
    const auto item = shown.find(icon);
    return icon != 0 && item != shown.end() && item->second.visible;
}

} // namespace

const std::vector<int32_t>& ShownColourItems() {
    static const std::vector<int32_t> items = [] {
        std::vector<int32_t> ids = {PickerItem::kSelectedColor, PickerItem::kGamutWarningIcon,
                                    PickerItem::kHvcWarningIcon};
        for (const NumericField& row : kNumericFields) ids.push_back(row.item);
        ids.push_back(PickerItem::kHexField);
        return ids;
    }();
    return items;
}

std::string ShownColourCheckpoint() {
    std::string lines;
    for (int32_t id : ShownColourItems()) lines += steps::Print(id);
    return lines;
}

std::vector<Checkpoint> ReadCheckpoints(const std::string& out) {
    std::vector<Checkpoint> checkpoints;
    Checkpoint current;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("item ", 0) != 0) continue;
        const int32_t id = static_cast<int32_t>(std::strtol(line.c_str() + 5, nullptr, 10));
        const std::size_t from = line.find(" text=\"");
        const std::size_t to = line.rfind("\" value=");
        if (from == std::string::npos || to == std::string::npos || to < from + 7) continue;
        ShownItem item;
        item.text = line.substr(from + 7, to - from - 7);
        item.visible = line.find(" visible=1 ", to) != std::string::npos;
        const std::size_t bounds = line.find(" bounds=", to);
        if (bounds != std::string::npos)
            std::sscanf(line.c_str() + bounds, " bounds=%d,%d,%d,%d", &item.left, &item.top,
                        &item.width, &item.height);
        current[id] = item;
        if (id == PickerItem::kHexField) {
            checkpoints.push_back(current);
            current.clear();
        }
    }
    return checkpoints;
}

std::vector<std::string> CheckCheckpoint(const Checkpoint& shown) {
    std::vector<std::string> faults;
    const auto hexItem = shown.find(PickerItem::kHexField);
    const std::string hexText = hexItem != shown.end() ? hexItem->second.text : "";
    const std::optional<std::array<int, 3>> hex = HexColour(hexText);
    if (!hex) return {"the hexadecimal field shows \"" + hexText + "\", no colour"};
    if (!Services().Opened()) return {"no colour services: " + Services().Error()};
    const ColorRecord hexColour(kRGBSpace, static_cast<int16_t>((*hex)[0]),
                                static_cast<int16_t>((*hex)[1]), static_cast<int16_t>((*hex)[2]));
    for (const GroupRule& rule : kGroups) {
        if (WarningShown(shown, rule.warningIcon)) continue;
        const std::optional<std::array<int16_t, 4>> stored = ShownStored(shown, rule.group);
        if (!stored) {
            faults.push_back(std::string("the ") + rule.name + " fields are not all shown");
            continue;
        }
        const int32_t space = SpaceOfGroup(rule.group);
        const std::array<int16_t, 4> asRgb = Converted(
            ColorRecord(space, (*stored)[0], (*stored)[1], (*stored)[2], (*stored)[3]), kRGBSpace);
        const std::array<int, 3> rgb{asRgb[0], asRgb[1], asRgb[2]};
        // A Lab colour outside the sRGB gamut has no RGB of its own: the
        // conversion clips it, and neither direction is exact.
        if (rule.group == kLabGroup &&
            std::any_of(rgb.begin(), rgb.end(), [](int c) { return c == 0 || c == 255; }))
            continue;
        // HVC numbers rounded to whole degrees and percents can cross the
        // model's edge (which converts to white); the warning is decided on
        // the stored bytes, which lie inside.
        if (rule.group == kHvcGroup && !HoldsHvc(*stored)) continue;
        if (Distance(rgb, *hex) <= rule.toRgb ||
            StoredDistance(Converted(hexColour, space), *stored, rule.group, rule.hueTurn) <=
                rule.fromRgb)
            continue;
        if (rule.group == kHvcGroup && SomeShownHvcIs(shown, *hex, rule.toRgb)) continue;
        std::string texts;
        for (const NumericField& row : kNumericFields)
            if (row.group == rule.group && shown.count(row.item) && shown.at(row.item).visible)
                texts += " \"" + shown.at(row.item).text + "\"";
        faults.push_back(std::string("the ") + rule.name + " fields" + texts + " show " +
                         Describe(rgb) + ", the hexadecimal field " + hexText);
    }
    return faults;
}

std::vector<std::string> CheckSelectedDisplay(const Checkpoint& last, const std::string& pngPath) {
    const auto hexItem = last.find(PickerItem::kHexField);
    const auto display = last.find(PickerItem::kSelectedColor);
    if (hexItem == last.end() || display == last.end()) return {};
    const std::optional<std::array<int, 3>> hex = HexColour(hexItem->second.text);
    if (!hex) return {};
    const QImage image(QString::fromStdString(pngPath));
    if (image.isNull()) return {"no grab of the window at " + pngPath};
    const ShownItem& d = display->second;
    const QColor upper = image.pixelColor(d.left + d.width / 2, d.top + d.height / 4);
    const std::array<int, 3> shown{upper.red(), upper.green(), upper.blue()};
    if (shown == *hex) return {};
    return {"the selected colour shows " + Describe(shown) + ", the hexadecimal field " +
            hexItem->second.text};
}

std::vector<std::string> CheckReturned(const Checkpoint& last, const std::string& space,
                                       const std::string& returnedHex) {
    const auto hexItem = last.find(PickerItem::kHexField);
    const std::optional<std::array<int, 3>> shown =
        HexColour(hexItem != last.end() ? hexItem->second.text : "");
    const std::optional<std::array<int, 3>> returned =
        HexColour(returnedHex.size() == 7 ? returnedHex.substr(1) : "");
    if (!shown || !returned) return {};
    // A colour outside the CMYK gamut comes back as its in-gamut neighbour.
    if (space == "cmyk" && WarningShown(last, PickerItem::kGamutWarningIcon)) return {};
    if (Distance(*shown, *returned) <= ReturnedTolerance(space)) return {};
    return {"OK returned " + returnedHex + " (" + space + ") while the window showed " +
            hexItem->second.text};
}

} // namespace brtest::sessions
