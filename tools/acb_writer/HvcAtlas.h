#pragma once
// An atlas of the program's HVC space as a Lab book: one page per hue page
// of the model (40), one colour per value row (10), each at the strongest
// chroma the model holds there; a row without chroma is a placeholder.
// The page key is row 4, mid value.

#include "AcbWriter.h"

namespace acb {

// False when the HVC model cannot be built.
bool HvcAtlasBook(Book& book);

} // namespace acb
