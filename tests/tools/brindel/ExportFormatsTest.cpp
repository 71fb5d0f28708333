// Every format brindel writes, read back by the independent readers: the
// names, the order and the values of a palette and of a colour book.
#include "BrindelCliFixture.h"
#include "PaletteReference.h"
#include "SwatchReaders.h"

#include "AcbWriter.h"
#include "BookFolder.h"
#include "ColourForms.h"
#include "CssColourMath.h"
#include "TestColourTools.h"
#include "libraries/QbColorbook.h"
#include "palette/PaletteFile.h"

#include <QImage>

#include <array>

namespace brtest {
namespace {

class ExportTest : public BrindelCliTest {
protected:
    // The palette of the settings below, as the window makes and saves it.
    std::vector<HvcColor> Entries() const {
        PanelSettings panel;
        panel.settings.depth = 0;
        panel.settings.contrast = 20;
        panel.base = ColorRecord(kRGBSpace, 160, 82, 45);
        return WindowPalette(panel, TestColourTools().HvcHandle());
    }
    std::vector<ReadSwatch> Expected() const {
        std::vector<ReadSwatch> swatches;
        for (HvcColor entry : Entries()) {
            const RgbColor rgb = ColorRecord(entry).AsRgbColor();
            swatches.push_back({brindel::MunsellOfRgb(rgb), ColorByte(rgb, 0), ColorByte(rgb, 1),
                                ColorByte(rgb, 2)});
        }
        return swatches;
    }
    std::string Write(const std::string& file) {
        const auto path = dir_ / file;
        const BrindelRun run = RunBrindel({"palette", "--base", "#A0522D", "--depth", "0", "--name",
                                           "Warm ® 20", "--columns", "7", "-o", path.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.out.empty());
        return ReadFile(path);
    }
};

std::vector<ReadSwatch> WithoutNames(std::vector<ReadSwatch> swatches) {
    for (ReadSwatch& s : swatches) s.name.clear();
    return swatches;
}

TEST_F(ExportTest, AcoHoldsVersionOneAsThePickerSavesThenNamedVersionTwo) {
    const std::string bytes = Write("p.aco");
    const auto file = ReadAco(bytes);
    ASSERT_TRUE(file);
    ASSERT_GT(Expected().size(), 10u);
    EXPECT_EQ(file->version1, WithoutNames(Expected()));
    ASSERT_TRUE(file->hasVersion2);
    EXPECT_EQ(file->version2, Expected());

    // The first section is byte for byte the file the picker's Save Palette writes.
    const auto pickers = dir_ / "picker.aco";
    const std::vector<HvcColor> entries = Entries();
    ASSERT_EQ(WritePaletteFile(pickers.c_str(), entries, TestColourTools().HvcHandle()),
              kPaletteFileOk);
    const std::string saved = ReadFile(pickers);
    EXPECT_EQ(bytes.substr(0, saved.size()), saved);
}

// The count of each .aco section is an unsigned 16-bit big-endian number.
// Some readers take its low byte as signed (GIMP 2.10 loads 148 colours as
// none); the files stay to the format, and the docs send GIMP users to .gpl.
// Both fixtures have counts whose low byte is 0x80 or more.
TEST_F(ExportTest, AcoCountFieldsAreUnsignedBigEndian) {
    const auto book = dir_ / "css.aco";
    const auto palette = dir_ / "grey.aco";
    BrindelRun run = RunBrindel({"book", "CSS Named Colors", "export", "-o", book.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = RunBrindel({"palette", "--base", "#808080", "--contrast", "40", "--accuracy", "5", "-o",
                      palette.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const auto& [path, count] : {std::pair{book, 148u}, std::pair{palette, 1253u}}) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = ReadFile(path);
        const auto word = [&](std::size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes.at(at))) << 8 |
                   static_cast<unsigned char>(bytes.at(at + 1));
        };
        EXPECT_GE(count & 0xFF, 0x80u);
        EXPECT_EQ(word(0), 1u);
        EXPECT_EQ(word(2), count);
        const std::size_t second = 4 + 10 * count;
        EXPECT_EQ(word(second), 2u);
        EXPECT_EQ(word(second + 2), count);
        const auto read = ReadAco(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->version1.size(), count);
        EXPECT_EQ(read->version2.size(), count);
    }
}

// A CMYK or Lab book keeps its colours in .aco and .ase, as the book holds
// them: CMYK bytes (255 no ink) x 257 and 1 - byte / 255 of ink; Lab L* x 100
// (.aco) or / 100 (.ase), a* and b* x 100 (.aco) or as they are (.ase).
TEST_F(ExportTest, BooksKeepTheirCmykAndLabInAcoAndAse) {
    for (const char* title : {"Brindel Process Tints", "Brindel HVC Atlas"}) {
        SCOPED_TRACE(title);
        QbColorbook book;
        std::string error;
        const auto file = brindel::FindBook(title, brhost::defaultInstallFolder(), &error);
        ASSERT_TRUE(file) << error;
        ASSERT_TRUE(brindel::LoadWholeBook(*file, book, &error)) << error;
        std::vector<ColorRecord> colours;
        for (int32_t page = 0; page < book.PageCount(); ++page)
            for (int32_t entry = 0; entry < book.EntryCount(page); ++entry) {
                ColorRecord colour;
                ASSERT_TRUE(book.GetEntryColor(MakeBookIndex(page, entry), colour));
                colours.push_back(colour);
            }
        const bool cmyk = colours.front().Space() == kCMYKSpace;

        const auto aco = dir_ / "book.aco", ase = dir_ / "book.ase";
        ASSERT_EQ(RunBrindel({"book", title, "export", "-o", aco.string()}).exitCode, 0);
        ASSERT_EQ(RunBrindel({"book", title, "export", "-o", ase.string()}).exitCode, 0);
        const auto acoFile = ReadAco(ReadFile(aco));
        const auto aseFile = ReadAse(ReadFile(ase));
        ASSERT_TRUE(acoFile && aseFile);
        ASSERT_EQ(acoFile->version2.size(), colours.size());
        ASSERT_EQ(aseFile->swatches.size(), colours.size());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const ColorRecord& c = colours[i];
            const ReadSwatch& inAco = acoFile->version2[i];
            const ReadSwatch& inAse = aseFile->swatches[i];
            if (cmyk) {
                ASSERT_EQ(inAco.model, "CMYK");
                ASSERT_EQ(inAse.model, "CMYK");
                for (int k = 0; k < 4; ++k) {
                    EXPECT_EQ(inAco.values[k], c.Component(k) * 257.0);
                    EXPECT_NEAR(inAse.values[k], 1.0 - c.Component(k) / 255.0, 1e-6);
                }
            } else {
                ASSERT_EQ(inAco.model, "Lab");
                ASSERT_EQ(inAse.model, "Lab");
                EXPECT_NEAR(inAco.values[0], c.Component(0) * 10000.0 / 255.0, 0.5);
                EXPECT_NEAR(inAse.values[0], c.Component(0) / 255.0, 1e-6);
                for (int k = 1; k < 3; ++k) {
                    EXPECT_EQ(inAco.values[k], (c.Component(k) - 128) * 100.0);
                    EXPECT_EQ(inAse.values[k], c.Component(k) - 128.0);
                }
            }
            EXPECT_EQ(acoFile->version1[i].model, inAco.model);
        }
    }
}

// The CSS colours are sRGB by definition; the sample book holds each one
// exactly, and so does every export of it.
TEST_F(ExportTest, TheCssBookHoldsItsColoursExactly) {
    const auto gpl = dir_ / "css.gpl";
    ASSERT_EQ(RunBrindel({"book", "CSS Named Colors", "export", "-o", gpl.string()}).exitCode, 0);
    const auto palette = ReadGpl(ReadFile(gpl));
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->swatches.size(), brindel::CssNamedColours().size());
    for (const ReadSwatch& swatch : palette->swatches) {
        SCOPED_TRACE(swatch.name);
        ASSERT_TRUE(swatch.name.starts_with("CSS "));
        const auto rgb = brindel::CssColourNamed(swatch.name.substr(4));
        ASSERT_TRUE(rgb);
        EXPECT_EQ(swatch.red, int(*rgb >> 16));
        EXPECT_EQ(swatch.green, int(*rgb >> 8 & 0xFF));
        EXPECT_EQ(swatch.blue, int(*rgb & 0xFF));
    }
}

TEST_F(ExportTest, GplHasTheNameColumnsAndEveryColour) {
    const auto palette = ReadGpl(Write("p.gpl"));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->title, "Warm ® 20");
    EXPECT_EQ(palette->columns, 7);
    EXPECT_EQ(palette->swatches, Expected());
}

TEST_F(ExportTest, AseHoldsOneGroupOfNamedRgbColours) {
    const auto palette = ReadAse(Write("p.ase"));
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->title, "Warm ® 20");
    EXPECT_EQ(palette->swatches, Expected());
}

TEST_F(ExportTest, CssAndJsonCarryNamesAndValues) {
    const auto css = ReadCss(Write("p.css"));
    ASSERT_TRUE(css);
    EXPECT_EQ(css->swatches, Expected());
    const auto json = ReadJson(Write("p.json"));
    ASSERT_TRUE(json);
    EXPECT_EQ(json->title, "Warm ® 20");
    EXPECT_EQ(json->swatches, Expected());
}

// The sheet: cells 128 x 64 after a 16-pixel margin and a 32-pixel title
// band, 8 pixels apart, 98 + 8 pixels a row (colour 64, label 34).
TEST_F(ExportTest, PngSheetShowsEveryColourInOrder) {
    Write("p.png");
    QImage sheet;
    ASSERT_TRUE(sheet.load(QString::fromStdString((dir_ / "p.png").string()), "PNG"));
    EXPECT_EQ(sheet.text("Title").toStdString(), "Warm ® 20");
    const std::vector<ReadSwatch> expected = Expected();
    EXPECT_EQ(sheet.text("Colours").toInt(), int(expected.size()));
    EXPECT_EQ(sheet.width(), 2 * 16 + 7 * 128 + 6 * 8);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int x = 16 + int(i % 7) * 136 + 64, y = 16 + 32 + int(i / 7) * 106 + 32;
        const QRgb pixel = sheet.pixel(x, y);
        EXPECT_EQ((ReadSwatch{expected[i].name, qRed(pixel), qGreen(pixel), qBlue(pixel)}),
                  expected[i])
            << i;
    }
}

TEST_F(ExportTest, StandardOutputTakesAnyFormat) {
    const BrindelRun run =
        RunBrindel({"palette", "--base", "#A0522D", "--depth", "0", "-o", "-", "--format", "gpl"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto palette = ReadGpl(run.out);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->swatches, Expected());
}

// A book exports with its display names (prefix, name, postfix), pages in
// order, each colour through the colour services as the picker shows it.
TEST_F(ExportTest, ABookExportsItsNamedColoursInEveryFormat) {
    acb::Book book = acb::MakeBook("export", u"Export ^R Book", u"EX ", u" c", u"for tests");
    book.colorType = acb::kCmyk;
    book.pageSize = 2;
    const std::array<std::pair<const char16_t*, std::array<uint8_t, 4>>, 5> colours = {{
        {u"Grün", {255, 0, 0, 255}},
        {u"Ink", {0, 255, 255, 255}},
        {u"", {1, 2, 3, 4}}, // a placeholder: not a colour
        {u"Night", {0, 0, 0, 0}},
        {u"Paper", {255, 255, 255, 255}},
    }};
    for (const auto& [name, components] : colours) book.colors.push_back({name, "X 1", components});
    const auto file = dir_ / "export.acb";
    ASSERT_TRUE(acb::WriteBook(book, file.string()));

    TestColourTools();
    QbColorbook reader;
    ASSERT_TRUE(reader.Load(file.c_str(), false));
    std::vector<ReadSwatch> expected;
    const char* names[] = {"EX Grün c", "EX Ink c", "EX Night c", "EX Paper c"};
    int n = 0;
    for (int page = 0; page < reader.PageCount(); ++page)
        for (int entry = 0; entry < reader.EntryCount(page); ++entry) {
            ColorRecord colour;
            ASSERT_TRUE(reader.GetEntryColor(MakeBookIndex(page, entry), colour));
            const RgbColor rgb = colour.AsRgbColor();
            expected.push_back(
                {names[n++], ColorByte(rgb, 0), ColorByte(rgb, 1), ColorByte(rgb, 2)});
        }
    ASSERT_EQ(expected.size(), 4u);

    for (const char* extension : {"gpl", "ase", "aco", "json", "css"}) {
        SCOPED_TRACE(extension);
        const auto out = dir_ / (std::string("book.") + extension);
        const BrindelRun run = RunBrindel({"book", file.string(), "export", "-o", out.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string bytes = ReadFile(out);
        std::vector<ReadSwatch> read;
        std::string title;
        if (std::string(extension) == "aco") {
            const auto aco = ReadAco(bytes);
            ASSERT_TRUE(aco);
            read = aco->version2;
            title = "Export ® Book";
        } else {
            const auto palette = std::string(extension) == "gpl"   ? ReadGpl(bytes)
                                 : std::string(extension) == "ase" ? ReadAse(bytes)
                                 : std::string(extension) == "css" ? ReadCss(bytes)
                                                                   : ReadJson(bytes);
            ASSERT_TRUE(palette);
            read = palette->swatches;
            title = std::string(extension) == "css" ? "Export ® Book" : palette->title;
        }
        EXPECT_EQ(title, "Export ® Book");
        // The book is CMYK: .aco and .ase keep it (checked value by value in
        // BooksKeepTheirCmykAndLabInAcoAndAse); the others hold its sRGB.
        const bool keepsCmyk = std::string(extension) == "aco" || std::string(extension) == "ase";
        if (keepsCmyk) {
            ASSERT_EQ(read.size(), expected.size());
            for (std::size_t i = 0; i < read.size(); ++i) {
                EXPECT_EQ(read[i].name, expected[i].name);
                EXPECT_EQ(read[i].model, "CMYK");
            }
        } else {
            EXPECT_EQ(read, expected);
        }
    }
}

} // namespace
} // namespace brtest
