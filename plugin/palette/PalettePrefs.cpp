/*
 * Moves the palette panel's state between the stored settings block and the panel.
 * ApplyPaletteFields pushes a loaded block into the panel, and CollectPaletteFields reads the
 * panel back into a block. Colours go by their slot in the block's colour array.
 */
#include "palette/PalettePrefs.h"

#include "palette/QbRangeSelector.h"

void ApplyPaletteFields(const PrefsBlock& block, QbRangeSelector& panel) {
    panel.SetMeterLeft(block.colours[PrefsBlock::kMeterLeft]);
    panel.SetMeterRight(block.colours[PrefsBlock::kMeterRight]);
    panel.SetComparison(block.colours[PrefsBlock::kComparison]);
    // The meter halves are set before the mode because selecting a mode copies the base colours
    // from them.
    panel.SelectMode(block.mode);
    panel.SetResultFirst(block.colours[PrefsBlock::kFirstResult]);
    panel.SetResultSecond(block.colours[PrefsBlock::kSecondResult]);
    panel.SelectRightHalf(block.selectedHalf == 1);
    Palette_Settings settings;
    settings.accuracy = block.accuracy;
    settings.proportion = block.proportion;
    // The integer settings sit in the low 16 bits.
    settings.depth = static_cast<int16_t>(block.depth & 0xFFFF);
    settings.contrast = static_cast<int16_t>(block.contrast & 0xFFFF);
    // RestoreSettings holds each value to its range, so a stored depth of 0xFFFF becomes -1 here
    // and then 0 in the panel.
    panel.RestoreSettings(settings);
}

void CollectPaletteFields(PrefsBlock& block, const QbRangeSelector& panel) {
    block.colours[PrefsBlock::kMeterLeft] = panel.MeterLeft();
    block.colours[PrefsBlock::kMeterRight] = panel.MeterRight();
    block.colours[PrefsBlock::kFirstResult] = panel.ResultFirst();
    block.colours[PrefsBlock::kSecondResult] = panel.ResultSecond();
    block.colours[PrefsBlock::kComparison] = panel.Comparison();
    block.selectedHalf = panel.RightHalfSelected() ? 1 : 0;
    const Palette_Settings& used = panel.UsedSettings();
    // The settings' doubles are narrowed to the block's float fields.
    block.accuracy = static_cast<float>(used.accuracy);
    block.proportion = static_cast<float>(used.proportion);
    block.depth = used.depth;
    block.contrast = used.contrast;
    block.sortOrder = static_cast<int16_t>(panel.SortOrder());
    block.mode = static_cast<int16_t>(panel.ModeSelected());
}
