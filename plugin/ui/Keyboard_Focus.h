// Gives a dialog item the keyboard focus through the host's focus suite; a
// host without that suite leaves the focus where it is.
#pragma once

#include "brindel/adm_types.h"

void GiveKeyboardFocus(BrADMItemRef item);
