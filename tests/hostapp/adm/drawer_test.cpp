// The drawer on QPainter: every operation, checked on the pixels of the
// grabbed item.
#include "adm_fixture.h"

#include <array>
#include <vector>

namespace admtest {
namespace {

using brhost::adm::AdmDialog;

// The body that the next drawScenario call runs; global because a draw procedure gets no context.
// draw clears it afterwards, so a later repaint adds nothing.
std::function<void(BrADMDrawerRef)> scenario;
// The drawer's bounds as the last drawScenario call saw them.
BrRect seenBounds{};

// The bounds are recorded first, and nothing more happens when no scenario is set.
void drawScenario(BrADMItemRef, BrADMDrawerRef drawer) {
    brhost::adm::drawerSuite()->getBoundsRect(drawer, &seenBounds);
    if (scenario) scenario(drawer);
}

// The default draw paints the picture first, then a white line runs along row 1 from x 0 to 3, so
// one image shows both.
void drawOverPicture(BrADMItemRef item, BrADMDrawerRef drawer) {
    brhost::adm::itemSuite()->defaultDraw(item, drawer);
    const BrPoint from{0, 1}, to{3, 1};
    brhost::adm::drawerSuite()->setColor(drawer, BR_ADM_COLOUR_WHITE);
    brhost::adm::drawerSuite()->drawLine(drawer, &from, &to);
}

// Full 16-bit channels, which come out as 255 in the 8-bit pixels checked below.
const BrRGBColor kRed{0xFFFF, 0, 0};
const BrRGBColor kBlue{0, 0, 0xFFFF};

// Adds a helper that draws into the user item of kDialogAll and returns the grabbed pixels, plus
// the dialog's background colour to compare untouched pixels against.
class DrawerTest : public AdmTest {
protected:
    // Draws the scenario into the 60 x 70 user item and grabs it.
    QImage draw(std::function<void(const BrADMDrawerSuite*, BrADMDrawerRef)> body) {
        // Each draw call makes a fresh dialog; the scenario clears the item before the body, so
        // only the body's drawing is seen.
        BrADMDialogRef d = create(kDialogAll);
        items->setDrawProc(item(d, kUser), drawScenario);
        const BrADMDrawerSuite* s = drawer;
        scenario = [s, body](BrADMDrawerRef dr) {
            s->clear(dr);
            body(s, dr);
        };
        QImage image;
        // The grab and the background are read while the run is live, then the run is ended so
        // that draw can return.
        runWith(d, [&](AdmDialog*) {
            image = grabItem(d, kUser);
            background = widget(d)->background();
            dialogs->endModal(d, kOk, false);
        });
        scenario = nullptr;
        return image;
    }
    // The pixel at x, y as a colour with the alpha dropped.
    QColor at(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    QColor background;
};

// Rectangles are {top, left, bottom, right} but points are {x, y}: the fill covers pixels 10 to
// 29, the frame {0,0,70,60} is the whole 60 x 70 item with its outline on columns 0 and 59 and
// rows 0 and 69, and the line runs along row 40 from x 0 to 59.
TEST_F(DrawerTest, FillOutlineAndLineLandOnExactPixels) {
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->setRGBColor(d, &kRed);
        const BrRect fill{10, 10, 30, 30};
        s->fillRect(d, &fill);
        s->setColor(d, BR_ADM_COLOUR_BLACK);
        const BrRect frame{0, 0, 70, 60};
        s->drawRect(d, &frame);
        s->setRGBColor(d, &kBlue);
        const BrPoint from{0, 40}, to{59, 40};
        s->drawLine(d, &from, &to);
    });
    // The drawer reports the item's local rectangle, 60 wide and 70 tall.
    EXPECT_EQ(seenBounds.right, 60);
    EXPECT_EQ(seenBounds.bottom, 70);
    EXPECT_EQ(at(image, 10, 10), QColor(255, 0, 0));
    EXPECT_EQ(at(image, 29, 29), QColor(255, 0, 0));
    EXPECT_EQ(at(image, 30, 30), background); // right and bottom exclusive
    EXPECT_EQ(at(image, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(at(image, 59, 69), QColor(0, 0, 0)); // the outline lies inside
    // (1,1) lies past the outline and before the fill at 10, so it keeps the background.
    EXPECT_EQ(at(image, 1, 1), background);
    EXPECT_EQ(at(image, 30, 40), QColor(0, 0, 255));
}

TEST_F(DrawerTest, ArrowsPointTheirWay) {
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->setColor(d, BR_ADM_COLOUR_BLACK);
        // As {top, left, bottom, right}, up and down are 9 wide and 5 tall with the tip at centre
        // column 4; left and right are 5 wide and 9 tall over rows 20 to 28, with the tip at
        // centre row 24.
        const BrRect up{0, 0, 5, 9}, down{10, 0, 15, 9}, left{20, 0, 29, 5}, right{20, 20, 29, 25};
        s->drawUpArrow(d, &up);
        s->drawDownArrow(d, &down);
        s->drawLeftArrow(d, &left);
        s->drawRightArrow(d, &right);
        // The open arrow is checked like down, in rows 30 to 34, and the closed one like right, in
        // columns 20 to 24.
        const BrRect open{30, 0, 35, 9}, closed{30, 20, 39, 25};
        s->drawOpenArrow(d, &open);
        s->drawClosedArrow(d, &closed);
    });
    const QColor black(0, 0, 0);
    // Up: tip at the top centre, full base at the bottom.
    EXPECT_EQ(at(image, 4, 0), black);
    // The pixel beside the tip stays empty, so the tip is a single pixel.
    EXPECT_EQ(at(image, 3, 0), background);
    EXPECT_EQ(at(image, 0, 4), black);
    EXPECT_EQ(at(image, 8, 4), black);
    // Down: base at the top, tip at the bottom.
    EXPECT_EQ(at(image, 0, 10), black);
    EXPECT_EQ(at(image, 4, 14), black);
    EXPECT_EQ(at(image, 3, 14), background);
    // Left: tip on the left; right: tip on the right.
    EXPECT_EQ(at(image, 0, 24), black);
    EXPECT_EQ(at(image, 4, 20), black);
    EXPECT_EQ(at(image, 24, 24), black);
    EXPECT_EQ(at(image, 24, 20), background);
    EXPECT_EQ(at(image, 20, 20), black);
    // Disclosure: open points down, closed points right.
    EXPECT_EQ(at(image, 4, 34), black);
    EXPECT_EQ(at(image, 3, 34), background);
    EXPECT_EQ(at(image, 24, 34), black);
    EXPECT_EQ(at(image, 24, 30), background);
}

TEST_F(DrawerTest, OvalIsAnOutline) {
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->setColor(d, BR_ADM_COLOUR_BLACK);
        // {10,10,31,31} spans pixels 10 to 30, 21 across, so the centre is (20,20).
        const BrRect r{10, 10, 31, 31};
        s->drawOval(d, &r);
    });
    int topEdge = 0;
    // Counts black pixels along row 10 between the oval's left and right edges; at least one shows
    // the top of the curve reaches the row.
    for (int x = 10; x <= 30; ++x) topEdge += at(image, x, 10) == QColor(0, 0, 0);
    EXPECT_GT(topEdge, 0);
    EXPECT_EQ(at(image, 20, 20), background);
    EXPECT_EQ(at(image, 10, 10), background); // corners stay outside the oval
}

TEST_F(DrawerTest, BevelsLightTheRaisedTopLeftAndTheSunkenBottomRight) {
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        // Raised: left edge (0,5) white and right edge (19,5) grey. The sunken square, rows 30 to
        // 49, swaps them: left edge (0,35) grey and bottom-right corner (19,49) white.
        const BrRect raised{0, 0, 20, 20}, sunken{30, 0, 50, 20};
        s->drawRaisedRect(d, &raised);
        s->drawSunkenRect(d, &sunken);
    });
    const QColor light(255, 255, 255), shadow(128, 128, 128);
    EXPECT_EQ(at(image, 0, 5), light);
    EXPECT_EQ(at(image, 19, 5), shadow);
    EXPECT_EQ(at(image, 0, 35), shadow);
    EXPECT_EQ(at(image, 19, 49), light);
}

TEST_F(DrawerTest, SubtractedClipIsLeftAloneUntilRestored) {
    // The red fill covers the whole item except the subtracted square at pixels 20 to 29, so
    // (25,25) keeps the background while (10,10) turns red. The corner is filled blue and then
    // cleared, so (45,45) shows clearRect painting the background over earlier drawing.
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->saveClip(d);
        const BrRect hole{20, 20, 30, 30}, all{0, 0, 70, 60};
        s->subtractClipRect(d, &hole);
        s->setRGBColor(d, &kRed);
        s->fillRect(d, &all);
        s->restoreClip(d);
        const BrRect corner{40, 40, 50, 50};
        s->setRGBColor(d, &kBlue);
        s->fillRect(d, &corner);
        s->clearRect(d, &corner);
    });
    EXPECT_EQ(at(image, 25, 25), background);
    EXPECT_EQ(at(image, 10, 10), QColor(255, 0, 0));
    EXPECT_EQ(at(image, 45, 45), background); // cleared after the restore
}

// The strip {40,0,60,60} is rows 40 to 59 across the full width. Each pixel is sorted by row;
// bluish ink, blue above 128 and red below 100, must appear more than 5 times inside and never
// outside.
TEST_F(DrawerTest, TextIsDrawnInsideItsRectangleInTheCurrentColour) {
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->setRGBColor(d, &kBlue);
        const BrRect strip{40, 0, 60, 60};
        s->drawTextInRect(d, &strip, "WWW", BR_ADM_FONT_PALETTE);
    });
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = at(image, x, y);
            const bool bluish = c.blue() > 128 && c.red() < 100;
            (y >= 40 && y < 60 ? inside : outside) += bluish;
        }
    EXPECT_GT(inside, 5);
    EXPECT_EQ(outside, 0);
}

// Left-aligned text keeps its beginning: a short text has no ink in the
// right half; a text far too long for the strip is cut at its end, so its
// first letter stands at the left edge and nothing spills past the right.
TEST_F(DrawerTest, LeftTextStartsAtTheLeftEdgeAndIsCutAtItsEnd) {
    // Marks each column that has bluish ink anywhere in rows top to bottom - 1.
    const auto inkColumns = [this](const QImage& image, int top, int bottom) {
        std::vector<bool> ink(image.width(), false);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = at(image, x, y);
                if (c.blue() > 128 && c.red() < 100) ink[x] = true;
            }
        return ink;
    };
    const QImage image = draw([](const BrADMDrawerSuite* s, BrADMDrawerRef d) {
        s->setRGBColor(d, &kBlue);
        // shortStrip is rows 0 to 15 and longStrip rows 30 to 45, both over columns 4 to 55; the
        // rows handed to inkColumns below match these.
        const BrRect shortStrip{0, 4, 16, 56}, longStrip{30, 4, 46, 56};
        s->drawTextLeftInRect(d, &shortStrip, "Wi", BR_ADM_FONT_PALETTE);
        s->drawTextLeftInRect(d, &longStrip, "Wxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                              BR_ADM_FONT_PALETTE);
    });
    const std::vector<bool> shortInk = inkColumns(image, 0, 16);
    const std::vector<bool> longInk = inkColumns(image, 30, 46);
    int firstShort = -1, lastShort = -1, firstLong = -1, lastLong = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (shortInk[x]) {
            if (firstShort < 0) firstShort = x;
            lastShort = x;
        }
        if (longInk[x]) {
            if (firstLong < 0) firstLong = x;
            lastLong = x;
        }
    }
    // First ink within two pixels of the left edge at 4 allows a small gap before the first glyph;
    // the short text has to end before column 30.
    EXPECT_GE(firstShort, 4);
    EXPECT_LE(firstShort, 6);
    EXPECT_LT(lastShort, 30) << "a short text stays at the left";
    EXPECT_GE(firstLong, 4);
    EXPECT_LE(firstLong, 6) << "a long text still starts at the left edge";
    EXPECT_LT(lastLong, 56) << "and is cut inside the strip";
    // Ink beyond column 40 shows the long text fills most of the strip instead of being cut down
    // to a few letters.
    EXPECT_GT(lastLong, 40);
}

// drawOverPicture replaces the picture item's draw procedure. The top-left pixel keeps the bitmap
// colour from the default draw, and (1,1) shows the white line drawn over it afterwards.
TEST_F(DrawerTest, DefaultDrawingRunsInsideTheDrawProcedure) {
    BrADMDialogRef d = create(kDialogAll);
    items->setDrawProc(item(d, kPicture), drawOverPicture);
    runWith(d, [&](AdmDialog*) {
        const QImage image = grabItem(d, kPicture);
        EXPECT_EQ(image.pixel(0, 0), kBitmapRed); // the picture, drawn by default
        EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 255, 255)); // the line over it
        dialogs->endModal(d, kOk, false);
    });
}

} // namespace
} // namespace admtest
