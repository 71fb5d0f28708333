/*
 * Turns the palette files brindel writes back into plain structs so tests can compare their
 * contents: ReadAco, ReadGpl, ReadAse, ReadCss and ReadJson each return std::nullopt as soon as
 * the input strays from the layout. The binary readers share Bytes, a big-endian cursor over a
 * borrowed string that reports running short instead of reading past the end. AcoRecord decodes
 * one .aco colour record and serves both .aco sections. The text readers go line by line, and
 * ReadCss and ReadJson use Qt's regular expressions and JSON parser.
 */
#include "SwatchReaders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <cstring>
#include <sstream>

namespace brtest {

namespace {

// Big-endian reads that refuse to run past the end.
class Bytes {
public:
    // Keeps a reference, not a copy, so the string must outlive the reader. The cursor starts at
    // offset 0.
    explicit Bytes(const std::string& data) : fData(data) {}
    // Big-endian order: bytes 0x12 then 0x34 give 0x1234. When too few bytes remain, it returns
    // false without moving the cursor.
    bool U16(uint32_t& v) {
        if (fAt + 2 > fData.size()) return false;
        v = uint32_t(uint8_t(fData[fAt])) << 8 | uint8_t(fData[fAt + 1]);
        fAt += 2;
        return true;
    }
    bool U32(uint32_t& v) {
        uint32_t high = 0, low = 0;
        // If the low half is missing, the cursor has already moved past the high half. Every
        // caller abandons the parse on false, so the partial advance is never used.
        if (!U16(high) || !U16(low)) return false;
        v = high << 16 | low;
        return true;
    }
    bool F32(float& v) {
        uint32_t bits = 0;
        if (!U32(bits)) return false;
        // Copies the 32 bits into the float's storage, so the bits are taken as the host's IEEE
        // single: 0x3F800000 reads as 1.0.
        std::memcpy(&v, &bits, 4);
        return true;
    }
    bool Text(std::size_t n, std::string& out) {
        if (fAt + n > fData.size()) return false;
        out = fData.substr(fAt, n);
        fAt += n;
        return true;
    }
    // n UTF-16 units, the last of which must be the terminating zero.
    bool Utf16(uint32_t n, std::string& out) {
        std::u16string units;
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t u = 0;
            if (!U16(u)) return false;
            units += char16_t(u);
        }
        // All n units are read before the terminator is checked. n of 0, or a last unit that is
        // not zero, fails; fromUtf16 then joins any surrogate pairs into UTF-8.
        if (units.empty() || units.back() != 0) return false;
        units.pop_back();
        out = QString::fromUtf16(units.data(), qsizetype(units.size())).toStdString();
        return true;
    }
    bool AtEnd() const { return fAt == fData.size(); }
    // ReadAse uses this to check that each block used exactly its declared length.
    std::size_t Offset() const { return fAt; }

private:
    const std::string& fData;
    std::size_t fAt = 0;
};

// An 8-bit level from a 16-bit .aco word: the encoding is level x 257.
bool Level16(uint32_t word, int& level) {
    // A word that is not an exact multiple of 257 is refused. For example, 0xFFFF is 65535 = 255 x
    // 257, giving 255, while 0x8000 is refused.
    if (word % 257 != 0) return false;
    level = int(word / 257);
    return true;
}

// Two's complement: 0xFFFF gives -1 and 0x8000 gives -32768.
double Signed16(uint32_t word) { return word >= 0x8000 ? double(word) - 65536.0 : double(word); }

bool AcoRecord(Bytes& in, ReadSwatch& swatch) {
    uint32_t space = 0, w[4];
    if (!in.U16(space)) return false;
    // All four words are read whatever the space, so every record moves the cursor by the same ten
    // bytes.
    for (uint32_t& word : w)
        if (!in.U16(word)) return false;
    switch (space) {
    case 0:
        // RGB leaves model empty and requires the fourth word to be zero. CMYK words are kept as
        // they are, unchecked. For Lab, L must be at most 10000 (100 x 100) and the fourth word
        // must be zero.
        return w[3] == 0 && Level16(w[0], swatch.red) && Level16(w[1], swatch.green) &&
               Level16(w[2], swatch.blue);
    case 2:
        swatch.model = "CMYK";
        swatch.values = {double(w[0]), double(w[1]), double(w[2]), double(w[3])};
        return true;
    case 7:
        swatch.model = "Lab";
        swatch.values = {double(w[0]), Signed16(w[1]), Signed16(w[2])};
        return w[0] <= 10000 && w[3] == 0;
    default: return false;
    }
}

} // namespace

std::optional<AcoFile> ReadAco(const std::string& bytes) {
    Bytes in(bytes);
    AcoFile file;
    uint32_t version = 0, count = 0;
    // A version 1 section must come first. A count of 0 is accepted.
    if (!in.U16(version) || version != 1 || !in.U16(count)) return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) {
        ReadSwatch s{};
        if (!AcoRecord(in, s)) return std::nullopt;
        file.version1.push_back(s);
    }
    // Bytes that end right after version 1 make a valid file without names.
    if (in.AtEnd()) return file;
    // Anything left after version 1 must be a complete version 2 header.
    if (!in.U16(version) || version != 2 || !in.U16(count)) return std::nullopt;
    file.hasVersion2 = true;
    for (uint32_t i = 0; i < count; ++i) {
        ReadSwatch s{};
        uint32_t length = 0;
        // After each record comes a 32-bit count of UTF-16 units, which includes the terminating
        // zero, and then the name.
        if (!AcoRecord(in, s) || !in.U32(length) || !in.Utf16(length, s.name)) return std::nullopt;
        file.version2.push_back(s);
    }
    if (!in.AtEnd()) return std::nullopt;
    return file;
}

std::optional<ReadPalette> ReadGpl(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    // The first line must be exactly "GIMP Palette", with no trailing carriage return or spaces.
    if (!std::getline(in, line) || line != "GIMP Palette") return std::nullopt;
    ReadPalette palette;
    while (std::getline(in, line)) {
        if (line.starts_with("Name: ")) {
            palette.title = line.substr(6);
        } else if (line.starts_with("Columns: ")) {
            // A later header replaces an earlier one. std::stoi throws, rather than returning
            // nullopt, when the value starts with no number.
            palette.columns = std::stoi(line.substr(9));
        } else if (line.starts_with("#") || line.empty()) {
            continue;
        } else {
            std::istringstream fields(line);
            ReadSwatch s{};
            // The first three whitespace-separated integers must each lie in 0..255. The rest of
            // the line, with leading blanks and tabs stripped, is the name: "160 82 45  sienna"
            // gives sienna.
            if (!(fields >> s.red >> s.green >> s.blue)) return std::nullopt;
            for (int v : {s.red, s.green, s.blue})
                if (v < 0 || v > 255) return std::nullopt;
            std::getline(fields, s.name);
            const auto start = s.name.find_first_not_of(" \t");
            s.name = start == std::string::npos ? "" : s.name.substr(start);
            palette.swatches.push_back(s);
        }
    }
    return palette;
}

std::optional<ReadPalette> ReadAse(const std::string& bytes) {
    Bytes in(bytes);
    std::string signature;
    uint32_t major = 0, minor = 0, blocks = 0;
    if (!in.Text(4, signature) || signature != "ASEF" || !in.U16(major) || major != 1 ||
        !in.U16(minor) || minor != 0 || !in.U32(blocks))
        return std::nullopt;
    ReadPalette palette;
    int depth = 0;
    for (uint32_t b = 0; b < blocks; ++b) {
        uint32_t type = 0, length = 0;
        if (!in.U16(type) || !in.U32(length)) return std::nullopt;
        // The end is counted from just after the length field, and every block must stop exactly
        // there.
        const std::size_t end = in.Offset() + length;
        if (type == 0xC002) {
            // A group end must have length 0 and must close an open group. depth counts how deeply
            // groups are nested.
            if (length != 0 || --depth < 0) return std::nullopt;
            continue;
        }
        uint32_t units = 0;
        std::string name;
        if (!in.U16(units) || !in.Utf16(units, name)) return std::nullopt;
        if (type == 0xC001) {
            // depth is tested before it is incremented, so only a top-level group can supply the
            // title, and only while the title is still empty.
            if (depth++ == 0 && palette.title.empty()) palette.title = name;
        } else if (type == 0x0001) {
            std::string model;
            if (!in.Text(4, model)) return std::nullopt;
            // Model tags are four characters, trailing space included. Any other tag fails.
            const int count = model == "RGB " || model == "LAB " ? 3 : model == "CMYK" ? 4 : 0;
            if (count == 0) return std::nullopt;
            float f[4] = {0, 0, 0, 0};
            for (int i = 0; i < count; ++i)
                if (!in.F32(f[i])) return std::nullopt;
            uint32_t kind = 0;
            // The type word after the values must be 0, 1 or 2. Its value is not kept.
            if (!in.U16(kind) || kind > 2) return std::nullopt;
            ReadSwatch swatch{name, 0, 0, 0};
            if (model == "RGB ") {
                for (float x : {f[0], f[1], f[2]})
                    if (!(x >= 0.0f && x <= 1.0f)) return std::nullopt;
                swatch = {name, int(f[0] * 255.0f + 0.5f), int(f[1] * 255.0f + 0.5f),
                          int(f[2] * 255.0f + 0.5f)};
            } else {
                swatch.model = model == "CMYK" ? "CMYK" : "Lab";
                // CMYK and Lab values are kept as raw floats, and red, green and blue stay 0.
                swatch.values.assign(f, f + count);
            }
            palette.swatches.push_back(swatch);
        } else {
            return std::nullopt;
        }
        if (in.Offset() != end) return std::nullopt;
    }
    // Every group must be closed and no bytes may follow the last block.
    if (depth != 0 || !in.AtEnd()) return std::nullopt;
    return palette;
}

std::optional<ReadPalette> ReadCss(const std::string& text) {
    static const QRegularExpression property(
        R"(^\s*--([A-Za-z0-9-]+):\s*#([0-9a-f]{6});\s*/\*\s*(.*?)\s*\*/\s*$)");
    ReadPalette palette;
    std::istringstream in(text);
    bool inRoot = false;
    for (std::string line; std::getline(in, line);) {
        // Only lines between a ":root {" line and a line that is exactly "}" are read, and every
        // line inside must match the pattern or the whole parse fails.
        if (line.find(":root {") != std::string::npos) {
            inRoot = true;
            continue;
        }
        if (line == "}") {
            inRoot = false;
            continue;
        }
        if (!inRoot) continue;
        const auto match = property.match(QString::fromStdString(line));
        if (!match.hasMatch()) return std::nullopt;
        // For "#a0522d": 0xa0522d >> 16 is 160, (>> 8) & 0xFF is 82, and & 0xFF is 45.
        const unsigned rgb = match.captured(2).toUInt(nullptr, 16);
        palette.swatches.push_back({match.captured(3).toStdString(), int(rgb >> 16),
                                    int(rgb >> 8 & 0xFF), int(rgb & 0xFF)});
    }
    return palette;
}

std::optional<ReadPalette> ReadJson(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    ReadPalette palette;
    // A missing "name" gives an empty title. A missing "colours" yields an empty array, so the
    // palette has no swatches.
    palette.title = document["name"].toString().toStdString();
    for (const QJsonValue& value : document["colours"].toArray()) {
        const QJsonArray rgb = value["rgb"].toArray();
        if (rgb.size() != 3) return std::nullopt;
        ReadSwatch s{value["name"].toString().toStdString(), rgb[0].toInt(), rgb[1].toInt(),
                     rgb[2].toInt()};
        // The hex must be the uppercase form of the rgb numbers: [160,82,45] must come with
        // "#A0522D", so lowercase hex in the file fails.
        const QString hex = QString::asprintf("#%02X%02X%02X", s.red, s.green, s.blue);
        if (value["hex"].toString() != hex) return std::nullopt;
        palette.swatches.push_back(s);
    }
    return palette;
}

} // namespace brtest
