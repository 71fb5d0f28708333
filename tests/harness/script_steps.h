// Lines of a brindel-host script, naming items by the dialogs' enums
// (PickerItem::kRedField, LibrariesItem::kColorList) rather than numbers.
#pragma once

#include <cstdint>
#include <string>

namespace brtest::steps {

inline std::string Id(int32_t item) { return std::to_string(item); }
inline std::string Point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

inline std::string Wait(const std::string& dialog) { return "wait " + dialog + "\n"; }
inline std::string Click(int32_t item) { return "click " + Id(item) + "\n"; }
inline std::string Click(int32_t item, int x, int y) {
    return "click " + Id(item) + " " + Point(x, y) + "\n";
}
// Press at one point, move in `moves` steps to the other, release there.
inline std::string Drag(int32_t item, int x1, int y1, int x2, int y2, int moves) {
    return "drag " + Id(item) + " " + Point(x1, y1) + " " + Point(x2, y2) + " " +
           std::to_string(moves) + "\n";
}
inline std::string Press(int32_t item, int x, int y) {
    return "press " + Id(item) + " " + Point(x, y) + "\n";
}
inline std::string Release(int32_t item, int x, int y) {
    return "release " + Id(item) + " " + Point(x, y) + "\n";
}
inline std::string Key(const std::string& name, int32_t item) {
    return "key " + name + " " + Id(item) + "\n";
}
// A key at the focused control.
inline std::string Key(const std::string& name) { return "key " + name + "\n"; }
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
inline std::string ExpectVisible(int32_t item, bool visible) {
    return Expect(item, "visible", visible ? "1" : "0");
}
inline std::string ExpectEnabled(int32_t item, bool enabled) {
    return Expect(item, "enabled", enabled ? "1" : "0");
}
inline std::string ExpectValue(int32_t item, const std::string& value) {
    return Expect(item, "value", value);
}
inline std::string Print(int32_t item) { return "print " + Id(item) + "\n"; }
inline std::string Screenshot(const std::string& path) { return "screenshot " + path + "\n"; }

// Time, the document window (the eyedropper's target) and the host's own
// dialogs.
inline std::string VirtualClock() { return "clock virtual\n"; }
inline std::string Advance(int ms) { return "advance " + std::to_string(ms) + "\n"; }
inline std::string ReachUser() { return "reach user\n"; }
inline std::string PressWindow(int x, int y) { return "press-window " + Point(x, y) + "\n"; }
inline std::string ReleaseWindow(int x, int y) { return "release-window " + Point(x, y) + "\n"; }
inline std::string DragWindow(int x1, int y1, int x2, int y2, int moves) {
    return "drag-window " + Point(x1, y1) + " " + Point(x2, y2) + " " + std::to_string(moves) +
           "\n";
}
// The answer to the next save-file dialog: a path, or "cancel".
inline std::string Save(const std::string& answer) { return "save " + answer + "\n"; }

} // namespace brtest::steps
