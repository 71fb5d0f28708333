/*
 * Draws a plug-in pixel map during an item's paint. The context must match the item's active
 * painter. The colour engine converts the map to 32-bit RGB, and the result is painted at the
 * destination. The engine set by setDisplayEngine wins; otherwise one is opened on first need and
 * kept.
 */
#include "hostapp/adm/display_pixels.h"

#include "hostapp/adm/device_context.h"
#include "hostapp/adm/item_widget.h"

#include "hostapp/colour/colour_engine.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace brhost::adm {
namespace {

const ColourEngine*& chosenEngine() {
    static const ColourEngine* engine = nullptr;
    return engine;
}

const ColourEngine* engine() {
    if (chosenEngine()) return chosenEngine();
    // Runs once only: if opening fails the pointer stays null and later calls answer BR_ERR_CANT
    // unless an engine is set.
    static std::unique_ptr<ColourEngine> own = [] {
        std::string error;
        return ColourEngine::open(kDefaultCmykProfile, &error);
    }();
    return own.get();
}

} // namespace

void setDisplayEngine(const ColourEngine* e) { chosenEngine() = e; }

BrErr displayPixels(const BrPixelMap* source, const BrRect* srcRect, int32_t dstRow, int32_t dstCol,
                    BrDeviceContext context) {
    DeviceContext* dc = toDeviceContext(context);
    // The context only draws while its item's paint is still in progress.
    if (!dc || !dc->item || dc->item->activePainter() != dc->painter) return BR_ERR_BAD_PARAMETER;
    const ColourEngine* converter = engine();
    if (!converter) return BR_ERR_CANT;
    RgbImage image;
    const BrErr err = converter->renderPixelMap(source, srcRect, &image);
    if (err != BR_NO_ERR) return err;
    if (image.width == 0 || image.height == 0) return BR_NO_ERR;
    // The QImage only wraps image's buffer, so it is drawn before image goes out of scope; each
    // row is width * 4 bytes.
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                      image.height, image.width * 4, QImage::Format_RGB32);
    dc->painter->drawImage(QPoint(dstCol, dstRow), view);
    return BR_NO_ERR;
}

} // namespace brhost::adm
