#pragma once
// An atlas of the program's HVC space as a Lab book: one page per hue page
// of the model (40), one colour per value row (10), each at the strongest
// chroma the model holds there; a row without chroma is a placeholder.
// The page key is row 4, mid value.

#include "AcbWriter.h"

namespace acb {

// False when the HVC model cannot be built.
bool HvcAtlasBook(Book& book);

// A large book of the same model: one page per hue page and value row
// (up to 400), six colours a page at 1/6 .. 6/6 of the strongest chroma there,
// coded "HHVC" (hue page, value row, chroma step 1..6), so "1001" is hue
// page 10, value row 0, the weakest chroma. A row without chroma is left
// out; a step whose chroma rounds to 0 is a placeholder. The page key is the
// strongest colour.
bool HvcSwatchBook(Book& book);

} // namespace acb
