// brindel-acb-writer: writes colour book files.
//   brindel-acb-writer table <table.txt> <out.acb>   a book from a text table
//   brindel-acb-writer process-tints <out.acb>       the CMYK process-tint book
//   brindel-acb-writer hvc-atlas <out.acb>           the HVC atlas, a Lab book
//   brindel-acb-writer hvc-swatches <out.acb>        2,400 HVC swatches, a Lab book
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "AcbWriter.h"
#include "BookTable.h"
#include "HvcAtlas.h"
#include "ProcessTints.h"

namespace {

// Prints the four command forms on standard error. Exit code 2 marks a malformed command line, as
// distinct from 1, which marks failures.
int Usage() {
    std::fputs("usage: brindel-acb-writer table <table.txt> <out.acb>\n"
               "       brindel-acb-writer process-tints <out.acb>\n"
               "       brindel-acb-writer hvc-atlas <out.acb>\n"
               "       brindel-acb-writer hvc-swatches <out.acb>\n",
               stderr);
    return 2;
}

int Write(const acb::Book& book, const std::string& path) {
    std::string error;
    // The book is checked before writing. A book that CheckReadable rejects gets a message naming
    // the output path, and WriteBook is never called.
    if (!acb::CheckReadable(book, error)) {
        std::fprintf(stderr, "brindel-acb-writer: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    if (acb::WriteBook(book, path)) return 0;
    std::fprintf(stderr, "brindel-acb-writer: cannot write %s\n", path.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "table" && argc == 4) {
        // Binary mode passes the table's bytes through unchanged; ParseBookTable itself drops the
        // CR of CRLF lines.
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "brindel-acb-writer: cannot read %s\n", argv[2]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        acb::Book book;
        std::string error;
        if (!acb::ParseBookTable(text.str(), book, error)) {
            // Parse errors already name the line, so the table path is put in front of them.
            std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
            return 1;
        }
        return Write(book, argv[3]);
    }
    if (command == "process-tints" && argc == 3) return Write(acb::ProcessTintBook(), argv[2]);
    // Both HVC books are built into the same local book and share the failure message and Write.
    if ((command == "hvc-atlas" || command == "hvc-swatches") && argc == 3) {
        acb::Book book;
        if (!(command == "hvc-atlas" ? acb::HvcAtlasBook(book) : acb::HvcSwatchBook(book))) {
            std::fputs("brindel-acb-writer: the HVC model could not be built\n", stderr);
            return 1;
        }
        return Write(book, argv[2]);
    }
    // Ends here for an unknown command, or for a known command given the wrong number of
    // arguments.
    return Usage();
}
