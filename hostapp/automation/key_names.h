// Keys as scripts name them: "Return", "Home", "a", and any of them after
// modifiers joined with '+' ("Shift+Right", "Ctrl+Shift+End").
#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace brhost::automation {

struct NamedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text; // what the key types, if anything
};

// Nothing when the name is not a key.
std::optional<NamedKey> keyNamed(const QString& name);
// The named keys and modifiers, for the help text.
QString keyNamesHelp();

} // namespace brhost::automation
