/*
 * Turns a script's key name such as "Ctrl+Shift+End" into a Qt key code, modifier flags and the
 * text the key would type, and lists the accepted names for the help. keyNamed splits the name on
 * '+', resolves the last part with plainKeyNamed and each earlier part with modifierNamed, and
 * rejects the whole name if any part is unknown. Both lookups compare names case-insensitively
 * against the two tables, which keyNamesHelp also walks, so the help lists exactly what parses.
 */
#include "hostapp/automation/key_names.h"

#include <QStringList>

#include <utility>

namespace brhost::automation {
namespace {

// clang-format off
constexpr std::pair<const char*, int> kNamedKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},       {"Escape", Qt::Key_Escape},
    {"Tab", Qt::Key_Tab},       {"Up", Qt::Key_Up},             {"Down", Qt::Key_Down},
    {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Home", Qt::Key_Home},
    {"End", Qt::Key_End},       {"PageUp", Qt::Key_PageUp},     {"PageDown", Qt::Key_PageDown},
    {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Space", Qt::Key_Space},
};
// keyNamesHelp writes these in table order, each followed by "+".
constexpr std::pair<const char*, Qt::KeyboardModifier> kModifiers[] = {
    {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier},
    {"Alt", Qt::AltModifier},     {"Meta", Qt::MetaModifier},
};
// clang-format on

std::optional<Qt::KeyboardModifier> modifierNamed(const QString& name) {
    for (const auto& [n, modifier] : kModifiers)
        if (name.compare(n, Qt::CaseInsensitive) == 0) return modifier;
    return std::nullopt;
}

std::optional<NamedKey> plainKeyNamed(const QString& name) {
    for (const auto& [n, key] : kNamedKeys)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return NamedKey{key, {}, key == Qt::Key_Space ? QString(" ") : QString()};
    // Anything not in the table must be exactly one character; "" and "ab" give nothing.
    if (name.size() != 1) return std::nullopt;
    const char16_t u = name.at(0).toUpper().unicode();
    // Upper-casing makes "a" and "A" both give Qt::Key_A, because Qt's codes for printable ASCII
    // equal the upper-case character. From 0x7F up the code is Key_unknown. The text stays as
    // written, so "a" types "a".
    return NamedKey{u < 0x7F ? int(u) : int(Qt::Key_unknown), {}, name};
}

} // namespace

std::optional<NamedKey> keyNamed(const QString& name) {
    // The key is the last part; a lone "+" is the plus key itself.
    QStringList parts = name.split('+');
    // "Ctrl++" splits to ["Ctrl", "", ""]: the last empty part is dropped and the new last one
    // becomes "+". A lone "+" gives ["", ""], then ["+"].
    if (parts.size() > 1 && parts.last().isEmpty()) {
        parts.removeLast();
        parts.last() += '+';
    }
    // takeLast leaves only modifier names in parts; "Ctrl+" ends up as "Ctrl+", which no key
    // matches.
    std::optional<NamedKey> key = plainKeyNamed(parts.takeLast());
    if (!key) return std::nullopt;
    for (const QString& part : parts) {
        const std::optional<Qt::KeyboardModifier> modifier = modifierNamed(part);
        // A repeated modifier only sets the same bit again.
        if (!modifier) return std::nullopt;
        key->modifiers |= *modifier;
    }
    // Shift+Tab arrives as Backtab, as the window system delivers it.
    if (key->key == Qt::Key_Tab && (key->modifiers & Qt::ShiftModifier)) key->key = Qt::Key_Backtab;
    // Only Shift still types a character; with the others the key is a command.
    if (key->modifiers & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) key->text.clear();
    return key;
}

QString keyNamesHelp() {
    QStringList keys, modifiers;
    for (const auto& [n, key] : kNamedKeys) keys << n;
    for (const auto& [n, modifier] : kModifiers) modifiers << n + QString("+");
    return keys.join(", ") + ", or one character, after any of " + modifiers.join(", ");
}

} // namespace brhost::automation
