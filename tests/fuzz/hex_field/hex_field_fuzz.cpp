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
// other field must show that colour; the field keeps what was typed.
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

void CheckShown(FuzzPicker& picker, const std::string& typed,
                const std::array<int16_t, 4>& before) {
    ColorPlaneSelector& hub = picker.Hub();
    fake::Item& hex = picker.ItemOf(PickerItem::kHexField);
    if (hex.text != typed) std::abort();

    // The handler reads at most the field's length, up to a NUL.
    const std::string read = typed.substr(0, std::strlen(typed.c_str()));
    const std::optional<RgbColor> meant = ReadHexText(read);
    const std::array<int16_t, 4> now = Rgb(hub.Colour());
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
        CheckShown(picker, text, before);
    }
    picker.DrawAll();
    return 0;
}
