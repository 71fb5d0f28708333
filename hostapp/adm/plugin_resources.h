// The plug-in module's resources as the dialog manager reads them: dialog
// templates, indexed strings, bitmaps and cursors, found through the module's
// own lookup. The data stays owned by the module; every read is checked
// against the size the lookup reports.
#pragma once

#include "brindel/resources.h"

#include <QCursor>
#include <QImage>

#include <optional>
#include <string>

namespace brhost::adm {

// The template, or null when the module has none (or a malformed one).
const BrDialogTemplate* findDialogTemplate(BrPluginRef plugin, int32_t id);
// Entry index of string list id, or nothing.
std::optional<std::string> findIndexedString(BrPluginRef plugin, int32_t id, int32_t index);
// The bitmap as an ARGB image; null image when missing.
QImage findBitmap(BrPluginRef plugin, int32_t id);
// The cursor with its hot spot, or nothing.
std::optional<QCursor> findCursor(BrPluginRef plugin, int32_t id);

// Largest bitmap side and item count the host accepts from a module.
inline constexpr int32_t kMaxBitmapSide = 4096;
inline constexpr int32_t kMaxDialogItems = 4096;
// Largest dialog side in pixels: far beyond any screen, small enough that
// the window's pixels stay a modest allocation.
inline constexpr int32_t kMaxDialogSide = 8192;

} // namespace brhost::adm
