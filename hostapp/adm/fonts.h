// The host's dialog fonts by ADM font code.
#pragma once

#include <QFont>

#include <cstdint>

namespace brhost::adm {

// Dialog font for unknown codes; sizes in pixels so layouts in dialog units
// hold whatever the screen's resolution.
QFont fontFor(int32_t code);

} // namespace brhost::adm
