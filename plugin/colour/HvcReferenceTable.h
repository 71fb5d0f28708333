// The built-in HVC reference table (generated; see HvcReferenceTable.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kHvcPages = 40;
inline constexpr std::size_t kHvcRows = 10;
inline constexpr std::size_t kHvcSampleTotal = 3491;

// Samples per (page, row) list, index page * kHvcRows + row.
extern const std::uint8_t kHvcSampleCounts[kHvcPages * kHvcRows];
// All lists back to back in page-major order, R, G, B per sample.
extern const std::uint8_t kHvcSamples[kHvcSampleTotal][3];
