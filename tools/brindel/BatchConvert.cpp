#include "BatchConvert.h"

#include "Arguments.h"
#include "ColourText.h"
#include "Commands.h"

#include <string>
#include <string_view>

namespace brindel {

namespace {

constexpr std::size_t kBlock = 1 << 16;
// No colour is this long; a line without end is not held in memory forever.
constexpr std::size_t kLongestLine = 1 << 20;

// The line's output, or false after reporting why the line is no colour.
bool ConvertLine(std::string_view line, std::size_t number, const ConvertForms& forms,
                 std::string& out) {
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return true;
    std::string error;
    std::optional<TypedColour> colour = ParseTypedColour(line, &error);
    if (!colour) {
        Report("convert",
               "line " + std::to_string(number) + ": COLOUR " + Quoted(line) + ": " + error, 0);
        return false;
    }
    if (colour->record.Space() == kHVCSpace) {
        const ModelFit fit = FitToModel(colour->record);
        if (!fit.inModel && !fit.nearest) {
            Report("convert",
                   "line " + std::to_string(number) + ": " + Quoted(line) +
                       " lies outside the HVC model, which holds no colour at that hue and value",
                   0);
            return false;
        }
        if (fit.nearest) colour->record = *fit.nearest;
    }
    // The one conversion a batch is mostly asked for goes straight to the table.
    if (!forms.json && forms.notations.size() == 1 && forms.notations[0] == Notation::Munsell) {
        AppendMunsellOfRgb(out, forms.picker ? colour->record.AsRgbColor()
                                             : forms.precise->Rgb8(*colour));
        return true;
    }
    out += ConvertedText(*colour, forms, "\t", false);
    return true;
}

} // namespace

std::string ConvertedText(const TypedColour& colour, const ConvertForms& forms,
                          const char* separator, bool verdicts) {
    const PreciseForms& precise = *forms.precise;
    if (forms.json) return forms.picker ? ColourJson(colour.record) : precise.Json(colour);
    std::string text;
    for (Notation notation : forms.notations) {
        const bool picker = forms.picker && IsPickerNotation(notation);
        if (!text.empty()) text += separator;
        text += picker ? FormatColour(colour.record, notation) : precise.Format(colour, notation);
        if (verdicts && notation == Notation::Cmyk) {
            text += "  ";
            text += GamutVerdict(picker ? CmykGamutOf(colour.record) : precise.CmykGamutOf(colour));
        }
    }
    return text;
}

int ConvertBatch(std::FILE* in, std::FILE* out, const ConvertForms& forms) {
    std::string pending;
    std::string output;
    output.reserve(2 * kBlock);
    std::size_t number = 0;
    std::vector<char> block(kBlock);
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), in);
        ended = n == 0;
        pending.append(block.data(), n);
        std::size_t start = 0;
        for (;;) {
            std::size_t newline = pending.find('\n', start);
            if (newline == std::string::npos) {
                if (!ended || start == pending.size()) break;
                newline = pending.size(); // the last line without its newline
            }
            const bool ok = ConvertLine(std::string_view(pending).substr(start, newline - start),
                                        ++number, forms, output);
            if (!ok) {
                std::fwrite(output.data(), 1, output.size(), out);
                std::fflush(out);
                return kExitUnreadable;
            }
            output += '\n';
            start = newline + 1;
            if (start > pending.size()) start = pending.size();
        }
        pending.erase(0, start);
        if (pending.size() > kLongestLine) {
            std::fwrite(output.data(), 1, output.size(), out);
            std::fflush(out);
            return Report("convert",
                          "line " + std::to_string(number + 1) + " is longer than 1 MB: no colour",
                          kExitUnreadable);
        }
        if (output.size() >= kBlock || ended) {
            if (std::fwrite(output.data(), 1, output.size(), out) != output.size())
                return Report("convert", "cannot write to standard output", kExitFailed);
            output.clear();
        }
    }
    if (std::ferror(in)) return Report("convert", "cannot read standard input", kExitUnreadable);
    return std::fflush(out) == 0
               ? kExitOk
               : Report("convert", "cannot write to standard output", kExitFailed);
}

} // namespace brindel
