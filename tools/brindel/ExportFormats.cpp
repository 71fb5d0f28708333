/*
 * Maps format names and output file extensions to an ExportFormat, and hands a swatch list to the
 * encoder for that format. FormatOfPath lowercases the text after the last dot and looks it up
 * through FormatOfName. Both lookups therefore read the one kFormats table. EncodeSwatches then
 * switches on the chosen format, and only the PNG branch can report failure.
 */
#include "ExportFormats.h"

#include "PictureModule.h"

#include <array>

namespace brindel {

namespace {

struct FormatName {
    ExportFormat format;
    const char* name;
};
constexpr std::array<FormatName, 7> kFormats{{
    {ExportFormat::Lines, "lines"},
    {ExportFormat::Aco, "aco"},
    {ExportFormat::Gpl, "gpl"},
    {ExportFormat::Ase, "ase"},
    {ExportFormat::Css, "css"},
    {ExportFormat::Json, "json"},
    {ExportFormat::Png, "png"},
}};

} // namespace

std::optional<ExportFormat> FormatOfName(std::string_view name) {
    for (const FormatName& f : kFormats)
        if (name == f.name) return f.format;
    return std::nullopt;
}

std::optional<ExportFormat> FormatOfPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // A dot followed later by a slash belongs to a folder name, so "out.d/palette" has no
    // extension and yields nothing.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return std::nullopt;
    std::string extension;
    for (char c : path.substr(dot + 1))
        extension += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    // "lines" is in the table but is no file extension: "x.lines" yields nothing, so only --format
    // lines selects it.
    if (extension == "lines") return std::nullopt;
    return FormatOfName(extension);
}

bool EncodeSwatches(const SwatchList& list, ExportFormat format, std::string* bytes,
                    std::string* error) {
    switch (format) {
    case ExportFormat::Lines: *bytes = EncodeLines(list); return true;
    case ExportFormat::Aco: *bytes = EncodeAco(list); return true;
    case ExportFormat::Gpl: *bytes = EncodeGpl(list); return true;
    case ExportFormat::Ase: *bytes = EncodeAse(list); return true;
    case ExportFormat::Css: *bytes = EncodeCss(list); return true;
    case ExportFormat::Json: *bytes = EncodeJson(list); return true;
    case ExportFormat::Png: return RenderSwatchSheet(list, bytes, error);
    }
    return false;
}

} // namespace brindel
