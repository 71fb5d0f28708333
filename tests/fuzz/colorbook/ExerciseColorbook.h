#pragma once
// Loads arbitrary bytes as a colour book, header first and then in full,
// and puts every query to what was read. Shared by the fuzzer and by the
// replay in the ordinary suite; aborts when an invariant breaks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Support/SException.h"
#include "libraries/QbColorbook.h"

inline void ExerciseColorbook(const uint8_t* data, std::size_t size) {
    QbColorbook book;
    try {
        book.LoadFromBytes(data, size, true);
        book.LoadFromBytes(data, size, false);
        // Every entry came from a record of at least 12 bytes: more entries
        // than that would have been conjured from a count.
        int64_t entries = 0;
        for (int32_t p = 0; p < book.PageCount(); ++p) {
            const int32_t n = book.EntryCount(p);
            if (n < 1) std::abort();
            entries += n;
            char16_t name[kBookTextUnits];
            book.GetDisplayName(MakeBookIndex(p, n - 1), name);
            bool terminated = false;
            for (char16_t unit : name) terminated = terminated || unit == 0;
            if (!terminated) std::abort();
        }
        if (entries * 12 > static_cast<int64_t>(size)) std::abort();
        book.FindByCode("1");
        book.FindNearest(ColorRecord(book.ColorSpace(), 10, 20, 30, 40));
        book.SetSelection(book.FindByCode(""));
    } catch (const SException&) {
        // The dynamic arrays report exhausted memory this way; the catalogue catches it too.
    }
}
