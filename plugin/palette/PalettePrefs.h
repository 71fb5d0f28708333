// The palette panel's share of the stored settings block: mode, the settings
// of the last palette, its colours, the meter's selected half and the order.
#pragma once

#include "host/PrefsBlock.h"

class QbRangeSelector;

// Meter halves (and with them the base colours), comparison, mode, result
// colours, selected half and the four settings, in that order.
void ApplyPaletteFields(const PrefsBlock& block, QbRangeSelector& panel);
void CollectPaletteFields(PrefsBlock& block, const QbRangeSelector& panel);
