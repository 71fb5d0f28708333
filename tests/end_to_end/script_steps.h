// Lines of a brindel-host script, naming items by the dialogs' enums
// (PickerItem::kRedField, LibrariesItem::kColorList) rather than numbers.
#pragma once

#include <cstdint>
#include <string>

namespace brtest::steps {

inline std::string Id(int32_t item) { return std::to_string(item); }

inline std::string Wait(const std::string& dialog) { return "wait " + dialog + "\n"; }
inline std::string Click(int32_t item) { return "click " + Id(item) + "\n"; }
inline std::string Click(int32_t item, int x, int y) {
    return "click " + Id(item) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
inline std::string Key(const std::string& name, int32_t item) {
    return "key " + name + " " + Id(item) + "\n";
}
inline std::string Type(int32_t item, const std::string& text) {
    return "type " + Id(item) + " " + text + "\n";
}
inline std::string Choose(int32_t item, int index) {
    return "choose " + Id(item) + " " + std::to_string(index) + "\n";
}
inline std::string Commit() { return "commit\n"; }
// Erases a field's text as a person would, one Backspace at a time.
inline std::string Erase(int32_t item, int characters = 8) {
    std::string lines;
    for (int i = 0; i < characters; ++i) lines += Key("Backspace", item);
    return lines;
}
// Erases the field, types the text and commits it.
inline std::string Enter(int32_t item, const std::string& text) {
    return Erase(item) + Type(item, text) + Commit();
}
inline std::string Expect(int32_t item, const std::string& field, const std::string& value) {
    return "expect " + Id(item) + " " + field + " " + value + "\n";
}
inline std::string ExpectText(int32_t item, const std::string& text) {
    return Expect(item, "text", text.empty() ? "\"\"" : text);
}
inline std::string Print(int32_t item) { return "print " + Id(item) + "\n"; }
inline std::string Screenshot(const std::string& path) { return "screenshot " + path + "\n"; }

} // namespace brtest::steps
