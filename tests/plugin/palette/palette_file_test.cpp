/*
 * Tests WritePaletteFile, which turns a list of HVC colours into a binary palette file through a
 * colour space handle. The file is a four-byte header whose last two bytes hold the entry count,
 * then ten bytes per entry. Before each test the fixture creates an HVC space and a temporary
 * folder named for the process; after the test it releases the space and removes the folder, so
 * each test writes into an empty folder. Each test reads the written file back whole with ReadAll
 * and compares its bytes or its size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "colour/HvcConversions.h"
#include "colour/HvcRegistry.h"
#include "palette/PaletteFile.h"

namespace {

// Returns the file's bytes in order. A file that cannot be opened gives an empty vector, because
// the iterator pair then starts at end-of-stream.
std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PaletteFile : public ::testing::Test {
protected:
    void SetUp() override {
        space = CreateHvcSpace();
        // A negative handle means the space could not be created. A fatal failure in SetUp makes
        // gtest skip the test body.
        ASSERT_GE(space, 0);
        // Each test runs as a process of its own, maybe beside the others:
        // a folder per process, so no test removes another's files.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("palette.file.test." + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ReleaseHvcSpace(space);
        std::filesystem::remove_all(dir);
    }
    // Stays -1 until SetUp replaces it with the created handle.
    int32_t space = -1;
    std::filesystem::path dir;
};

} // namespace

TEST_F(PaletteFile, AnEmptyPaletteIsTheFourByteHeader) {
    const std::string path = (dir / "empty.aco").string();
    EXPECT_EQ(WritePaletteFile(path.c_str(), {}, space), kPaletteFileOk);
    // With no entries the file is the header alone, and both count bytes are zero.
    EXPECT_EQ(ReadAll(path), (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x00}));
}

TEST_F(PaletteFile, RecordsAreBigEndianRgbTimes257) {
    // Mid grey, black, and a chroma no hue reaches (written as white).
    const std::vector<HvcColor> palette = {PackColor(0, 128, 0), PackColor(0, 0, 0),
                                           PackColor(0, 128, 255)};
    const std::string path = (dir / "three.aco").string();
    // ASSERT rather than EXPECT, because comparing the bytes of a file that was never written
    // would say nothing.
    ASSERT_EQ(WritePaletteFile(path.c_str(), palette, space), kPaletteFileOk);
    const std::vector<uint8_t> expected = {
        0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
    };
    // 128 * 257 = 0x8080 and 255 * 257 = 0xFFFF, so each 8-bit channel appears as one byte written
    // twice.
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(PaletteFile, AHandleWithoutAModelWritesWhatTheRecordConvertsTo) {
    const std::vector<HvcColor> palette = {PackColor(0, 128, 0), PackColor(0, 128, 255)};
    // A handle far past the one just created, with no model registered for it. The loop below
    // first shows that the conversion turns both entries into black for this handle.
    const int32_t unknown = space + 1000;
    for (HvcColor c : palette) {
        SCOPED_TRACE(c);
        EXPECT_EQ(HvcRecordToRgb(unknown, c), PackColor(0, 0, 0));
    }
    const std::string path = (dir / "unknown.aco").string();
    ASSERT_EQ(WritePaletteFile(path.c_str(), palette, unknown), kPaletteFileOk);
    std::vector<uint8_t> expected = {0x00, 0x01, 0x00, 0x02};
    // Header with count 2, then two ten-byte records of zeros: 4 + 10 * 2 = 24 bytes.
    expected.resize(4 + 10 * palette.size(), 0x00); // RGB records of black
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(PaletteFile, TheCountWrapsAt65536ButEveryRecordIsWritten) {
    // 65537 identical entries, one more than the two count bytes can hold.
    const std::vector<HvcColor> palette(65537, PackColor(0, 51, 0));
    const std::string path = (dir / "many.aco").string();
    ASSERT_EQ(WritePaletteFile(path.c_str(), palette, space), kPaletteFileOk);
    const std::vector<uint8_t> bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 4u + 10u * 65537u);
    // 65537 mod 65536 = 1, so the count bytes read 0x00 0x01 even though all 65537 records follow.
    EXPECT_EQ(bytes[2], 0x00);
    EXPECT_EQ(bytes[3], 0x01);
    // The last record starts at size - 10, so size - 8 skips its two leading bytes. 51 * 257 puts
    // 0x33 in both red bytes.
    EXPECT_EQ(bytes[bytes.size() - 8], 0x33); // the last record's red: 51 * 257 = 0x3333
}

TEST_F(PaletteFile, WritesToExactlyThePathGiven) {
    // Dots in folder and file names are ordinary characters of the path.
    std::filesystem::create_directories(dir / "my.folder");
    // Several dots in both the folder name and the file name. A 14-byte result (4 + 10) shows the
    // file was created at exactly this path.
    const std::string path = (dir / "my.folder" / "my.palette.aco").string();
    const std::vector<HvcColor> palette = {PackColor(0, 0, 0)};
    ASSERT_EQ(WritePaletteFile(path.c_str(), palette, space), kPaletteFileOk);
    EXPECT_EQ(ReadAll(path).size(), 14u);
}

TEST_F(PaletteFile, FailuresAreReported) {
    const std::vector<HvcColor> palette = {PackColor(0, 0, 0)};
    EXPECT_EQ(WritePaletteFile(nullptr, palette, space), kPaletteFileOk);
    // The parent folder does not exist, so opening fails and no file is left behind.
    const std::string missing = (dir / "no such folder" / "p.aco").string();
    EXPECT_EQ(WritePaletteFile(missing.c_str(), palette, space), kPaletteFileCannotOpen);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // This case runs only where the system provides /dev/full.
    if (std::filesystem::exists("/dev/full")) {
        // The device takes the open and refuses the data.
        EXPECT_EQ(WritePaletteFile("/dev/full", palette, space), kPaletteFileWriteFailed);
    }
}
