// ADM Drawer Suite: a thin translation onto Drawer.
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/drawer.h"
#include "hostapp/adm/handles.h"

namespace brhost::adm {
namespace {

// Runs f only when the ref resolves to a Drawer, so every call through it does nothing for a null
// or unknown ref.
template <typename F> void with(BrADMDrawerRef ref, F&& f) {
    if (Drawer* d = toDrawer(ref)) f(*d);
}
// Like with, but a null rect also makes the call do nothing, and f gets the rect already turned
// into a QRect.
template <typename F> void withRect(BrADMDrawerRef ref, const BrRect* rect, F&& f) {
    if (!rect) return;
    if (Drawer* d = toDrawer(ref)) f(*d, toQRect(*rect));
}

void getBoundsRect(BrADMDrawerRef r, BrRect* rect) {
    with(r, [&](Drawer& d) {
        // A null rect pointer is skipped inside the lambda, since with does not check it.
        if (rect) *rect = toBrRect(d.bounds());
    });
}
void clear(BrADMDrawerRef r) {
    // Clearing without a rect clears the drawer's whole bounds.
    with(r, [](Drawer& d) { d.clear(d.bounds()); });
}
void clearRect(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.clear(q); });
}
void setRGBColor(BrADMDrawerRef r, const BrRGBColor* c) {
    with(r, [&](Drawer& d) {
        // Shifting each channel right by 8 keeps its high byte for QColor's 0..255 range: 0xFFFF
        // gives 255 and 0x8000 gives 128. A null colour leaves the current colour unchanged.
        if (c) d.setColour(QColor(c->red >> 8, c->green >> 8, c->blue >> 8));
    });
}
void setColor(BrADMDrawerRef r, int32_t code) {
    // The interface colour code is resolved against the drawer's current background, so the same
    // code can give different colours on different backgrounds.
    with(r, [&](Drawer& d) { d.setColour(interfaceColour(code, d.background())); });
}
void drawRect(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawRect(q); });
}
void fillRect(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.fillRect(q); });
}
void drawOval(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawOval(q); });
}
void drawLine(BrADMDrawerRef r, const BrPoint* from, const BrPoint* to) {
    with(r, [&](Drawer& d) {
        // Both points are needed; if either is null, nothing is drawn.
        if (from && to) d.drawLine(QPoint(from->h, from->v), QPoint(to->h, to->v));
    });
}
void drawUpArrow(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawArrow(q, Drawer::Arrow::Up); });
}
void drawDownArrow(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawArrow(q, Drawer::Arrow::Down); });
}
void drawLeftArrow(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawArrow(q, Drawer::Arrow::Left); });
}
void drawRightArrow(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawArrow(q, Drawer::Arrow::Right); });
}
void drawRaisedRect(BrADMDrawerRef r, const BrRect* rect) {
    // drawBevel takes true for a raised rect and false for a sunken one.
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawBevel(q, true); });
}
void drawSunkenRect(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.drawBevel(q, false); });
}
void drawTextInRect(BrADMDrawerRef r, const BrRect* rect, const char* text, int32_t font) {
    withRect(r, rect,
             [&](Drawer& d, QRect q) { d.drawText(q, QString::fromUtf8(text ? text : ""), font); });
}
void drawTextLeftInRect(BrADMDrawerRef r, const BrRect* rect, const char* text, int32_t font) {
    withRect(r, rect, [&](Drawer& d, QRect q) {
        d.drawTextLeft(q, QString::fromUtf8(text ? text : ""), font);
    });
}
// The three clip calls pass straight through; they change the drawer's clip state only through
// saveClip, subtractClip and restoreClip.
void saveClip(BrADMDrawerRef r) {
    with(r, [](Drawer& d) { d.saveClip(); });
}
void subtractClipRect(BrADMDrawerRef r, const BrRect* rect) {
    withRect(r, rect, [](Drawer& d, QRect q) { d.subtractClip(q); });
}
void restoreClip(BrADMDrawerRef r) {
    with(r, [](Drawer& d) { d.restoreClip(); });
}

// clang-format off
const BrADMDrawerSuite kSuite = {
    .getBoundsRect = getBoundsRect,
    .clear = clear,
    .clearRect = clearRect,
    .setRGBColor = setRGBColor,
    .setColor = setColor,
    .drawRect = drawRect,
    .fillRect = fillRect,
    .drawOval = drawOval,
    .drawLine = drawLine,
    .drawUpArrow = drawUpArrow,
    .drawDownArrow = drawDownArrow,
    .drawLeftArrow = drawLeftArrow,
    .drawRightArrow = drawRightArrow,
    // Open disclosure arrows point down, closed ones right.
    .drawOpenArrow = drawDownArrow,
    .drawClosedArrow = drawRightArrow,
    .drawRaisedRect = drawRaisedRect,
    .drawSunkenRect = drawSunkenRect,
    .drawTextInRect = drawTextInRect,
    .saveClip = saveClip,
    .subtractClipRect = subtractClipRect,
    .restoreClip = restoreClip,
    .drawTextLeftInRect = drawTextLeftInRect,
};
// clang-format on

} // namespace

// Designated initialisers in C++ must follow the struct's field order, which is why
// drawTextLeftInRect comes last, after restoreClip.
const BrADMDrawerSuite* drawerSuite() { return &kSuite; }

} // namespace brhost::adm
