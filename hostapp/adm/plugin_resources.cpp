/*
 * Reads plug-in resources through the loaded module's lookup and checks them before use. findSized
 * refuses blocks smaller than the expected struct. Each finder then checks counts, sizes and
 * pointers against the host's limits and answers null or nothing on any failure. Bitmaps and
 * cursors go through the same conversion into an ARGB image.
 */
#include "hostapp/adm/plugin_resources.h"

#include "hostapp/adm/dialog_units.h"
#include "hostapp/app/loaded_plugin.h"

#include <QPixmap>

namespace brhost::adm {
namespace {

// A null plug-in, a module without a lookup, an unknown resource or a block shorter than T each
// answer null.
template <typename T> const T* findSized(BrPluginRef plugin, uint32_t type, int32_t id) {
    LoadedPlugin* loaded = fromPluginRef(plugin);
    if (!loaded || !loaded->findResource) return nullptr;
    uint32_t size = 0;
    const void* data = loaded->findResource(type, id, &size);
    if (!data || size < sizeof(T)) return nullptr;
    return static_cast<const T*>(data);
}

// Non-positive or oversized sides and a null pixel pointer give a null image. Otherwise each pixel
// is copied as one 32-bit word, row by row.
QImage toImage(const BrBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kMaxBitmapSide ||
        bitmap.height > kMaxBitmapSide || !bitmap.pixels)
        return {};
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // The row offset is widened to size_t before the multiply; at the 4096 cap the largest
        // index is 16,777,215.
        for (int x = 0; x < bitmap.width; ++x) row[x] = bitmap.pixels[size_t(y) * bitmap.width + x];
    }
    return image;
}

} // namespace

const BrDialogTemplate* findDialogTemplate(BrPluginRef plugin, int32_t id) {
    const auto* t = findSized<BrDialogTemplate>(plugin, BR_RESOURCE_DIALOG, id);
    if (!t || t->itemCount < 0 || t->itemCount > kMaxDialogItems) return nullptr;
    if (t->itemCount > 0 && !t->items) return nullptr;
    // Template sizes are in dialog units, so they are converted to pixels before being compared
    // with kMaxDialogSide.
    if (t->width <= 0 || t->height <= 0) return nullptr;
    if (unitsToPixelsX(t->width) > kMaxDialogSide || unitsToPixelsY(t->height) > kMaxDialogSide)
        return nullptr;
    return t;
}

std::optional<std::string> findIndexedString(BrPluginRef plugin, int32_t id, int32_t index) {
    const auto* list = findSized<BrStringList>(plugin, BR_RESOURCE_STRINGS, id);
    // Negative or past-the-end indices answer nothing, as does a list without a string array; a
    // null entry is caught below.
    if (!list || !list->strings || index < 0 || index >= list->count) return std::nullopt;
    const char* s = list->strings[index];
    if (!s) return std::nullopt;
    return std::string(s);
}

QImage findBitmap(BrPluginRef plugin, int32_t id) {
    const auto* bitmap = findSized<BrBitmap>(plugin, BR_RESOURCE_BITMAP, id);
    return bitmap ? toImage(*bitmap) : QImage();
}

std::optional<QCursor> findCursor(BrPluginRef plugin, int32_t id) {
    const auto* cursor = findSized<BrCursor>(plugin, BR_RESOURCE_CURSOR, id);
    if (!cursor) return std::nullopt;
    QImage image = toImage(cursor->image);
    // A cursor whose image fails the bitmap checks gives no cursor rather than an empty one.
    if (image.isNull()) return std::nullopt;
    return QCursor(QPixmap::fromImage(image), cursor->hotX, cursor->hotY);
}

} // namespace brhost::adm
