/*
 * Builds the process-tint book from a fixed table of seven inks, each at ten tints. With ten
 * colours a page, every page therefore holds one ink from 10 % to 100 %, and offset 9 is its full
 * tone.
 */
#include "ProcessTints.h"

#include <array>
#include <cmath>
#include <string>

namespace acb {

Book ProcessTintBook() {
    Book book = MakeBook("processtints", u"Brindel Process Tints", u"", u"",
                         u"Tints of the process inks and their overprints, 10 % steps.");
    book.identifier = 3002;
    book.colorType = kCmyk;
    book.pageSize = 10;
    book.pageKeyOffset = 9;
    struct Ink {
        const char* name;
        const char* code;
        std::array<bool, 4> uses; // C, M, Y, K
    };
    static constexpr std::array<Ink, 7> inks = {{
        {"Cyan", "C", {true, false, false, false}},
        {"Magenta", "M", {false, true, false, false}},
        {"Yellow", "Y", {false, false, true, false}},
        {"Black", "K", {false, false, false, true}},
        {"Red", "MY", {false, true, true, false}},
        {"Green", "CY", {true, false, true, false}},
        {"Blue", "CM", {true, true, false, false}},
    }};
    for (const Ink& ink : inks) {
        for (int percent = 10; percent <= 100; percent += 10) {
            BookColor c;
            c.name = Utf8ToUtf16(std::string(ink.name) + " " + std::to_string(percent) + "%");
            const std::string digits = std::to_string(percent);
            // Codes pad the percentage to three digits, so Cyan 10 % is "C-010" and Red 100 % is
            // "MY-100".
            c.code = std::string(ink.code) + "-" + std::string(3 - digits.size(), '0') + digits;
            // Components are stored inverted: 255 is no ink.
            const auto inked = static_cast<uint8_t>(255 - (percent * 255 + 50) / 100);
            // Inks marked in uses get the tint byte, rounded by adding 50 before dividing: 10 %
            // gives 255 - 26 = 229, and 100 % gives 0. The other inks stay at 255.
            for (size_t i = 0; i < 4; ++i) c.components[i] = ink.uses[i] ? inked : uint8_t{255};
            book.colors.push_back(std::move(c));
        }
    }
    book.trailer = "spflproc";
    return book;
}

} // namespace acb
