// brindel books: the installed colour books.
#include "Arguments.h"
#include "BookEntries.h"
#include "BookFolder.h"
#include "Commands.h"
#include "TextEncoding.h"

#include <cstdio>

namespace brindel {

namespace {

constexpr const char* kName = "books";

constexpr OptionSpec kOptions[] = {
    {"--install-folder", true}, {"--json", false}, {"--help", false, "-h"}};

constexpr const char* kHelp = R"(Usage: brindel books [--install-folder DIR] [--json]

Lists the colour books the picker offers: every book in the host install
folder's "Presets/Color Books/", with its title, number of colours and
pages, colour space and file. Files that are no colour book are left out,
as the picker leaves them out; a damaged book is listed as damaged.

Options:
  --install-folder DIR  the host's install folder (default: the one brindel-host
                        uses, host-install/ beside this build's bin/)
  --json                one JSON array of {title, colours, pages, space, file, damaged}
  -h, --help            this text

Examples:
  brindel books
  brindel books --install-folder /opt/editor --json

)";

} // namespace

// Lists every installed book as a padded text line or as one JSON object in an array. A missing
// books folder is an error here with kExitUnreadable, although InstalledBooks alone would just
// return nothing.
int RunBooks(CommandArguments arguments) {
    int exitCode = kExitOk;
    const auto args = ParseCommand(kName, arguments, kOptions, kHelp, 0, &exitCode);
    if (!args) return exitCode;
    std::string error;
    const std::filesystem::path folder =
        args->Value("--install-folder").value_or(brhost::defaultInstallFolder().string());
    std::error_code ec;
    // The error code keeps is_directory from throwing; a missing folder just makes it false.
    if (!std::filesystem::is_directory(BooksFolderOf(folder), ec))
        return Report(kName, "no colour books folder " + Quoted(BooksFolderOf(folder).string()),
                      kExitUnreadable);

    const bool json = args->Has("--json");
    std::string out = json ? "[" : "";
    bool first = true;
    for (const InstalledBook& installed : InstalledBooks(folder)) {
        QbColorbook book;
        // A book whose colours cannot all be loaded is still summarized from the book object as
        // the failed load left it, and is listed with damaged set rather than dropped.
        const bool damaged = !LoadWholeBook(installed.file, book, &error);
        const BookSummary s = SummaryOf(book);
        if (json) {
            // Each object starts on its own line: the first after "[" with a newline, later ones
            // after a comma and newline.
            out += std::string(first ? "\n" : ",\n") + "  {\"title\":" + JsonString(s.title) +
                   ",\"colours\":" + std::to_string(s.colours) +
                   ",\"pages\":" + std::to_string(s.pages) + ",\"space\":\"" + s.space +
                   "\",\"file\":" + JsonString(installed.file.string()) +
                   ",\"damaged\":" + (damaged ? "true" : "false") + "}";
        } else {
            char counts[64];
            // Counts and space get fixed widths, and titles shorter than 32 bytes are padded to 32
            // so the columns line up; longer titles are not cut and push the rest of their line to
            // the right.
            std::snprintf(counts, sizeof counts, " %6d colours %4d pages  %-4s  ", s.colours,
                          s.pages, s.space);
            std::string title = s.title;
            if (title.size() < 32) title.resize(32, ' ');
            out += title + counts + installed.file.string() + (damaged ? "  (damaged)\n" : "\n");
        }
        first = false;
    }
    // No books gives "[]"; otherwise the closing bracket goes on its own line.
    if (json) out += first ? "]\n" : "\n]\n";
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk
                                    : Report(kName, "cannot write to standard output", kExitFailed);
}

} // namespace brindel
