// Key strokes typed into the picker window's hexadecimal field, through the
// field's own handler, so every stroke that makes a new colour runs the
// window's whole refresh (fields, warnings, swatches, selectors).
//
// Input: one byte of window state (bit 0 "Only Web Colors", bit 1 Munsell
// notation, the rest picks the channel), then the strokes. A stroke types its
// character, as the host's edit text would (at most the field's length);
// backspace (8) deletes the last character, delete (127) clears the field,
// and a line end commits the text. After every stroke the colour must be
// what the text reads, or unchanged when the text reads as none, and every
// other field must show that colour; the field keeps what was typed until
// the commit, which shows the colour's six digits unless the text named them.
#include "FuzzPicker.h"

#include "colour/HexText.h"
#include "resources/PickerItems.h"
#include "selectors/ChannelTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

std::array<int16_t, 4> Rgb(const ColorRecord& colour) {
    std::array<int16_t, 4> rgb{};
    colour.ConvertTo(kRGBSpace, rgb.data(), nullptr);
    return rgb;
}

void CheckShown(FuzzPicker& picker, const std::string& typed, const std::array<int16_t, 4>& before,
                bool committed) {
    ColorPlaneSelector& hub = picker.Hub();
    fake::Item& hex = picker.ItemOf(PickerItem::kHexField);

    // The handler reads at most the field's length, up to a NUL.
    const std::string read = typed.substr(0, std::strlen(typed.c_str()));
    const std::optional<RgbColor> meant = ReadHexText(read);
    const std::array<int16_t, 4> now = Rgb(hub.Colour());
    // While typing the field keeps the text; a commit keeps six digits that
    // name the colour shown and shows that colour's digits otherwise.
    const bool namesShown = read.size() == 6 &&
                            read.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos &&
                            meant && *meant == PackColor(now[0], now[1], now[2]);
    const std::string shown = !committed || namesShown ? typed
                                                       : HexText(static_cast<uint16_t>(now[0]),
                                                                 static_cast<uint16_t>(now[1]),
                                                                 static_cast<uint16_t>(now[2]));
    if (hex.text != shown) std::abort();
    if (!meant) {
        if (now != before) std::abort();
    } else {
        const bool web = hub.IsWebOnlyChecked();
        for (int i = 0; i < 3; ++i) {
            const auto byte = static_cast<int16_t>(ColorByte(*meant, i));
            if (now[static_cast<std::size_t>(i)] != (web ? SnapToWebSafe(byte) : byte))
                std::abort();
        }
    }
    if (hub.FieldValues(kRgbGroup) != now) std::abort();
    const std::array<int32_t, 3> fields{PickerItem::kRedField, PickerItem::kGreenField,
                                        PickerItem::kBlueField};
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (picker.ItemOf(fields[i]).text != std::to_string(now[i])) std::abort();
    for (FieldGroup group : {kHsbGroup, kLabGroup, kHvcGroup, kCmykGroup}) {
        const SelectorValues& values = hub.FieldValues(group);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int16_t highest = group == kHsbGroup && i == 0 ? 359 : 255;
            if (values[i] < 0 || values[i] > highest) std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzPicker picker;
    ColorPlaneSelector& hub = picker.Hub();
    hub.SetWebOnlyChecked((data[0] & 1) != 0);
    hub.SetMunsellChecked((data[0] & 2) != 0);
    hub.SelectChannel(PickerItem::kFirstChannelRadio + (data[0] >> 2) % 12);
    picker.DrawAll();

    fake::Item& hex = picker.ItemOf(PickerItem::kHexField);
    std::string text = hex.text;
    for (std::size_t i = 1; i < size; ++i) {
        const auto stroke = static_cast<char>(data[i]);
        const std::array<int16_t, 4> before = Rgb(hub.Colour());
        if (stroke == '\n' || stroke == '\r') {
            fake::Notify(hex);
        } else {
            if (stroke == 8) {
                if (!text.empty()) text.pop_back();
            } else if (stroke == 127) {
                text.clear();
            } else if (static_cast<int32_t>(text.size()) < hex.maxTextLength) {
                text += stroke;
            }
            hex.text = text;
            fake::Track(hex, BR_ADM_ACTION_KEY_STROKE, BrPoint{});
        }
        const bool committed = stroke == '\n' || stroke == '\r';
        CheckShown(picker, text, before, committed);
        if (committed) text = hex.text;
    }
    picker.DrawAll();
    return 0;
}
