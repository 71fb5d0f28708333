// The 2,000-colour book the colour-library benchmarks read: pages of 7,
// names in the keyed form, six-digit codes 100000 to 101999.
#pragma once

#include <string>

#include "AcbWriter.h"

inline acb::Book BenchBook() {
    acb::Book book =
        acb::MakeBook("bench", u"Bench Book", u"BENCH ", u" C", u"Two thousand colours");
    book.pageSize = 7;
    book.pageKeyOffset = 3;
    book.colorType = acb::kLab;
    for (int i = 0; i < 2000; ++i) {
        acb::BookColor c;
        c.name = acb::Utf8ToUtf16("$$$/colorbook/bench/" + std::to_string(i) + "=Colour " +
                                  std::to_string(i));
        c.code = std::to_string(100000 + i);
        c.components = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 3),
                        static_cast<uint8_t>(i * 7), 0};
        book.colors.push_back(c);
    }
    return book;
}
