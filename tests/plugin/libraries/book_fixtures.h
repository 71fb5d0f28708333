#pragma once
// Books built with the colour-book writer for the reader's tests.

#include <cstdint>
#include <string>
#include <vector>

#include "AcbWriter.h"

class QbColorbook;

namespace fixtures {

// A Lab book, "Test Book", page size 3, with colours named "C<i>" and
// coded "K<i>", components (i, 128 + i, 128 - i).
acb::Book LabBook(int colours, uint16_t pageSize = 3);

std::vector<uint8_t> Bytes(const acb::Book& book, acb::Layout* layout = nullptr);

bool Load(QbColorbook& book, const std::vector<uint8_t>& bytes, bool headerOnly = false);

std::u16string Text(const char16_t* terminated);

} // namespace fixtures
