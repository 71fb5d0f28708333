#include "BatchConvert.h"

#include "Arguments.h"
#include "ColourText.h"
#include "Commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace brindel {

namespace {

constexpr std::size_t kBlock = 1 << 16;
// Lines are converted a round at a time, split between the workers: big
// enough that starting the workers costs nothing next to the work.
constexpr std::size_t kRoundBytes = 1 << 18;
// No colour is this long; a line without end is not held in memory forever.
constexpr std::size_t kLongestLine = 1 << 20;
constexpr unsigned kMostWorkers = 8;

// The line's output appended to out, or the reason it is no colour.
std::optional<std::string> ConvertLine(std::string_view line, std::size_t number,
                                       const ConvertForms& forms, std::string& out) {
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return std::nullopt;
    std::string error;
    std::optional<TypedColour> colour = ParseTypedColour(line, &error);
    if (!colour)
        return "line " + std::to_string(number) + ": COLOUR " + Quoted(line) + ": " + error;
    if (colour->record.Space() == kHVCSpace) {
        const ModelFit fit = FitToModel(colour->record);
        if (!fit.inModel && !fit.nearest)
            return "line " + std::to_string(number) + ": " + Quoted(line) +
                   " lies outside the HVC model, which holds no colour at that hue and value";
        if (fit.nearest) colour->record = *fit.nearest;
    }
    // The one conversion a batch is mostly asked for goes straight to the table.
    if (!forms.json && forms.notations.size() == 1 && forms.notations[0] == Notation::Munsell) {
        AppendMunsellOfRgb(out, forms.picker ? colour->record.AsRgbColor()
                                             : forms.precise->Rgb8(*colour));
        return std::nullopt;
    }
    out += ConvertedText(*colour, forms, "\t", false);
    return std::nullopt;
}

// One worker's share of a round: its lines' output and, when a line is no
// colour, the output before it and the reason.
struct Share {
    std::string output;
    std::optional<std::string> failure;
};

// Converts the whole lines of text (each ended by '\n' but perhaps the
// last), the first of them numbered first.
void ConvertLines(std::string_view text, std::size_t first, const ConvertForms& forms,
                  Share& share) {
    std::size_t number = first;
    while (!text.empty()) {
        const std::size_t newline = std::min(text.find('\n'), text.size());
        share.failure = ConvertLine(text.substr(0, newline), number++, forms, share.output);
        if (share.failure) return;
        share.output += '\n';
        text.remove_prefix(std::min(newline + 1, text.size()));
    }
}

std::size_t LinesIn(std::string_view text) {
    std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return !text.empty() && text.back() != '\n' ? lines + 1 : lines;
}

// Converts a round of whole lines on several threads; each keeps its own
// copy of the precise forms, whose memos are per colour. Shares are cut
// at line ends and written back in order.
std::vector<Share> ConvertRound(std::string_view text, std::size_t first, const ConvertForms& forms,
                                unsigned workers) {
    std::vector<std::string_view> parts;
    std::vector<std::size_t> firsts;
    const std::size_t target = text.size() / workers + 1;
    std::size_t number = first;
    while (!text.empty()) {
        std::size_t cut = text.size();
        if (parts.size() + 1 < workers && target < text.size()) {
            const std::size_t newline = text.find('\n', target);
            if (newline != std::string_view::npos) cut = newline + 1;
        }
        parts.push_back(text.substr(0, cut));
        firsts.push_back(number);
        number += LinesIn(parts.back());
        text.remove_prefix(cut);
    }
    std::vector<Share> shares(parts.size());
    std::vector<PreciseForms> precise(parts.size(), *forms.precise);
    std::vector<ConvertForms> own(parts.size(), forms);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        own[i].precise = &precise[i];
        threads.emplace_back(ConvertLines, parts[i], firsts[i], std::cref(own[i]),
                             std::ref(shares[i]));
    }
    if (!parts.empty()) ConvertLines(parts[0], firsts[0], forms, shares[0]);
    for (std::thread& thread : threads) thread.join();
    return shares;
}

unsigned Workers() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); }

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
    const unsigned workers = Workers();
    std::string pending;
    std::size_t number = 0; // lines converted so far
    std::vector<char> block(kBlock);
    bool ended = false;
    while (!ended) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), in);
        ended = n == 0;
        pending.append(block.data(), n);
        if (pending.size() < kRoundBytes && !ended) continue;
        // Whole lines only; the last line may lack its newline at the end.
        const std::size_t whole = ended ? pending.size() : pending.rfind('\n') + 1;
        if (whole == 0 && pending.size() > kLongestLine)
            return Report("convert",
                          "line " + std::to_string(number + 1) + " is longer than 1 MB: no colour",
                          kExitUnreadable);
        const std::string_view lines = std::string_view(pending).substr(0, whole);
        for (const Share& share : ConvertRound(lines, number + 1, forms, workers)) {
            if (std::fwrite(share.output.data(), 1, share.output.size(), out) !=
                share.output.size())
                return Report("convert", "cannot write to standard output", kExitFailed);
            if (share.failure) {
                std::fflush(out);
                return Report("convert", *share.failure, kExitUnreadable);
            }
        }
        number += LinesIn(lines);
        pending.erase(0, whole);
    }
    if (std::ferror(in)) return Report("convert", "cannot read standard input", kExitUnreadable);
    return std::fflush(out) == 0
               ? kExitOk
               : Report("convert", "cannot write to standard output", kExitFailed);
}

} // namespace brindel
