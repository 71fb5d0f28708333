// brindel book NAME ACTION: one colour book, as the picker's libraries
// window reads it.
#include "Arguments.h"
#include "BookEntries.h"
#include "BookFolder.h"
#include "ColourText.h"
#include "ColourTools.h"
#include "Commands.h"
#include "ExportFormats.h"
#include "OutputFile.h"

#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "book";

// Each entry gives the long option, whether it takes a value, and its short form where it has one;
// --page, --output and --format are each checked against the action in RunBook.
constexpr OptionSpec kOptions[] = {
    {"--install-folder", true}, {"--page", true},         {"--output", true, "-o"},
    {"--format", true},         {"--cmyk-profile", true}, {"--help", false, "-h"},
};

constexpr const char* kHelp = R"(Usage: brindel book NAME show [--page N]
       brindel book NAME nearest COLOUR
       brindel book NAME find CODE
       brindel book NAME export -o FILE

NAME is a book's title (as brindel books lists it; case does not matter) or
the path of a colour book file (.acb).

Actions:
  show             every colour, page by page: code, sRGB, the colour in the
                   book's space, name; --page N shows page N only (from 1)
  nearest COLOUR   the book's colour nearest to COLOUR, by the picker's rule:
                   COLOUR converted to the book's space, the smallest sum of
                   squared component differences, ties to the earliest colour
  find CODE        the first colour whose code contains CODE (as typing in the
                   libraries window selects it; case matters)
  export -o FILE   every colour, named, in the format of FILE's extension:
                   .aco, .gpl, .ase, .css, .json or .png (see brindel palette
                   --help); --format instead of the extension or for -o -

Options:
  --install-folder DIR  where the books are installed (default: the host's)
  --cmyk-profile FILE   the ICC output profile for CMYK
  -h, --help            this text

Examples:
  brindel book 'Brindel Process Tints' show --page 2
  brindel book 'Brindel Process Tints' nearest '#C83232'
  brindel book ./mybook.acb find 032
  brindel book 'Brindel Process Tints' export -o process.gpl

)";

// Prints one line and flushes at once, so a write failure shows as a failed fflush and becomes
// kExitFailed with a message instead of being lost at exit.
int PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

// Prints the summary line and then every page, or only the page --page names; pages are numbered
// from 0 inside the book and from 1 in the text.
int Show(QbColorbook& book, const Arguments& args) {
    const BookSummary s = SummaryOf(book);
    int32_t firstPage = 0, lastPage = s.pages - 1;
    if (const auto text = args.Value("--page")) {
        const std::optional<double> n = ParseNumber(*text);
        // --page must be a whole number from 1 to the page count. For a three-page book "2"
        // selects internal page 1, while "2.5", "0" and "4" are usage errors.
        if (!n || *n != static_cast<int32_t>(*n) || *n < 1 || *n > s.pages)
            return UsageError(kName, "--page " + Quoted(*text) + " is not a page of the book (1.." +
                                         std::to_string(s.pages) + ")");
        firstPage = lastPage = static_cast<int32_t>(*n) - 1;
    }
    // Everything goes into one string and is written with a single fputs, then a flush whose
    // failure is reported as in PrintLine.
    std::string out = s.title + ": " + std::to_string(s.colours) + " colours on " +
                      std::to_string(s.pages) + " pages, " + s.space + "\n";
    for (int32_t page = firstPage; page <= lastPage; ++page) {
        out += "page " + std::to_string(page + 1) + "\n";
        for (int32_t entry = 0; entry < book.EntryCount(page); ++entry)
            out += "  " + EntryLine(book, MakeBookIndex(page, entry)) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

// Shown after a found entry so the user can turn to its page; the page is printed from 1.
std::string PageNote(Book_Index index) {
    return "  (page " + std::to_string(BookIndexPage(index) + 1) + ")";
}

// Export needs -o. --format wins over the file's extension, and a target of "-" without --format
// means the lines format.
int Export(QbColorbook& book, const Arguments& args) {
    const auto target = args.Value("--output");
    if (!target) return UsageError(kName, "export needs -o FILE");
    std::optional<ExportFormat> format;
    if (const auto name = args.Value("--format")) {
        format = FormatOfName(*name);
        if (!format)
            return UsageError(kName, "--format " + Quoted(*name) +
                                         " is none of lines, aco, gpl, ase, css, json, png");
    } else {
        format = *target == "-" ? ExportFormat::Lines : FormatOfPath(*target);
        if (!format)
            return UsageError(kName,
                              "cannot tell the format of " + Quoted(*target) +
                                  ": use .aco, .gpl, .ase, .css, .json or .png, or --format");
    }
    std::string bytes, error;
    // Encoding and writing each fail with their own one-line reason and kExitFailed; nothing is
    // written when encoding fails.
    if (!EncodeSwatches(SwatchesOfBook(book), *format, &bytes, &error))
        return Report(kName, error, kExitFailed);
    if (!WriteOutput(*target, bytes, &error)) return Report(kName, error, kExitFailed);
    return kExitOk;
}

} // namespace

// Checks every argument before touching the disk, so usage errors come first: the action, the
// positional count, options that belong to other actions, and nearest's COLOUR. Only then does it
// find and load the whole book, open the colour tools and run the action.
int RunBook(CommandArguments arguments) {
    int exitCode = kExitOk;
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, 3, &exitCode);
    if (!args) return exitCode;
    std::string error;
    const auto& positional = args->Positional();
    if (positional.size() < 2)
        return UsageError(kName, "give a book NAME and an action: show, nearest, find or export");
    const std::string& action = positional[1];
    // nearest and find take a third positional argument, COLOUR or CODE; show and export take only
    // NAME and the action.
    const std::size_t wanted = (action == "nearest" || action == "find") ? 3 : 2;
    if (action != "show" && action != "nearest" && action != "find" && action != "export")
        return UsageError(kName,
                          "unknown action " + Quoted(action) + " (show, nearest, find or export)");
    // "book X find" has two arguments where three are wanted and reports "find needs a CODE";
    // "book X show extra" has one too many and names "extra".
    if (positional.size() != wanted)
        return UsageError(kName,
                          positional.size() < wanted
                              ? action + " needs " + (action == "find" ? "a CODE" : "a COLOUR")
                              : "unexpected argument " + Quoted(positional[wanted]));
    if (action != "show" && args->Has("--page")) return UsageError(kName, "--page goes with show");
    if (action != "export" && (args->Has("--output") || args->Has("--format")))
        return UsageError(kName, "-o and --format go with export");
    std::optional<ColorRecord> colour;
    if (action == "nearest") {
        colour = ParseColour(positional[2], &error);
        if (!colour) return UsageError(kName, "COLOUR " + Quoted(positional[2]) + ": " + error);
    }

    const std::filesystem::path folder =
        args->Value("--install-folder").value_or(brhost::defaultInstallFolder().string());
    const auto file = FindBook(positional[0], folder, &error);
    if (!file) return Report(kName, error, kExitUnreadable);
    QbColorbook book;
    if (!LoadWholeBook(*file, book, &error)) return Report(kName, error, kExitUnreadable);
    // A CMYK profile that cannot be opened stops every action, show and export included, with
    // kExitUnreadable; the tools object lives until the function returns.
    const auto tools =
        ColourTools::Open(args->Value("--cmyk-profile").value_or(DefaultCmykProfile()), &error);
    if (!tools) return Report(kName, error, kExitUnreadable);

    if (action == "show") return Show(book, *args);
    if (action == "export") return Export(book, *args);
    const Book_Index found =
        action == "nearest" ? book.FindNearest(*colour) : book.FindByCode(positional[2].c_str());
    // An empty line stands both for no match and for an entry that could not be read; either way
    // nothing is printed and the exit code is kExitFailed.
    const std::string line = found == kNoBookEntry ? std::string() : EntryLine(book, found);
    if (line.empty())
        return Report(kName,
                      action == "nearest"
                          ? "the book holds no colours"
                          : "no colour whose code contains " + Quoted(positional[2]),
                      kExitFailed);
    return PrintLine(line + PageNote(found));
}

} // namespace brindel
