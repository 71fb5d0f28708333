// The palette settings panel of the picker window: the mode radio buttons
// (Range, Proportional, Auto-Range), the settings fields, the base colours
// the next palette is built around, the two-colour contrast meter, "Create
// Palette" and the results line comparing the palette's base colours with
// the last colour picked from the palette. It also owns the sort icons and
// their frame.
#pragma once

#include "colour/ColorRecord.h"
#include "palette/PaletteSpec.h"
#include "ui/Radio_Button_Group.h"
#include "ui/Window_Links.h"

#include <array>
#include <string>

class Dialog_Runner;
class Palette_Display_Handler;
class QbColorSwatch;
class QbDualColorSwatch;
class QbEditText;
class QbIcon;
class QbSortFrame;
class Split_Color_Display_Handler;

class QbRangeSelector : public Radio_Button_Group {
public:
    // Binds the mode buttons firstId..lastId (1074..1076) and the panel's
    // controls, hides the results and selects Range.
    QbRangeSelector(Dialog_Runner* window, int32_t firstId, int32_t lastId);
    ~QbRangeSelector() override;

    // A mode button asks to be selected: copies the meter into the base
    // colours as the mode wants and relabels the panel.
    bool CanSelect(int32_t itemId) override;

    // Every change of the current colour: the selected meter half and the
    // base colours follow it; a colour picked from the palette becomes the
    // results' comparison colour.
    void TakeColor(const ColorRecord& colour, ColorChangeFlags flags);
    // The meter's contrast, the swatches and, after a palette pick or a new
    // palette, the results' contrasts.
    void RefreshPanel(ColorChangeFlags flags);
    // Builds a palette into the grid from the base colours (fresh) or from
    // the result colours kept from before (not fresh).
    void CreatePalette(Palette_Display_Handler* grid, bool fresh);
    void ShowResults(bool show);
    // The sort order; regenerates an attached grid's palette.
    void SetOrder(int32_t order);
    // "Only Web Colors": the base and meter colours snap, the results keep
    // the colours they were made with.
    void SetPanelWebOnly(bool webOnly);
    // Labels and visibility of the fields for the selected mode.
    void UpdateModeLabels();

    Palette_Mode ModeSelected() const { return fModeSelected; }
    Palette_Mode ModeInEffect() const { return fModeInEffect; }
    int32_t SortOrder() const { return fSortOrder; }
    // The mode by its stored number (0 Range, 1 Auto-Range, 2 Proportional);
    // other numbers change nothing.
    void SelectMode(int32_t mode);

    // The live settings follow the fields; each is kept inside its range
    // (a value that is no number changes nothing) and shown in its field.
    void SetContrast(double contrast);
    void SetDepth(double depth);
    void SetAccuracy(double accuracy);
    void SetProportion(double proportion);
    Palette_Settings LiveSettings() const;
    // The settings of the last "Create Palette" (defaults before it).
    const Palette_Settings& UsedSettings() const { return fUsed; }
    // Restored settings: both the live and the used value.
    void RestoreSettings(const Palette_Settings& settings);

    const ColorRecord& BaseFirst() const { return fBaseFirst; }
    const ColorRecord& BaseSecond() const { return fBaseSecond; }
    const ColorRecord& MeterLeft() const { return fMeterLeft; }
    const ColorRecord& MeterRight() const { return fMeterRight; }
    const ColorRecord& ResultFirst() const { return fResultFirst; }
    const ColorRecord& ResultSecond() const { return fResultSecond; }
    const ColorRecord& Comparison() const { return fComparison; }
    bool ComparisonValid() const { return fComparisonValid; }
    // Meter halves as restored: the left one is also the first base colour,
    // the right one the second.
    void SetMeterLeft(const ColorRecord& colour);
    void SetMeterRight(const ColorRecord& colour);
    void SetResultFirst(const ColorRecord& colour) { fResultFirst = colour; }
    void SetResultSecond(const ColorRecord& colour) { fResultSecond = colour; }
    void SetComparison(const ColorRecord& colour) { fComparison = colour; }
    // The meter's selected half (true: right).
    bool RightHalfSelected() const;
    void SelectRightHalf(bool right);

    // The text a contrast between two colours shows in item itemId: the
    // results' contrasts outside Proportional mode go to the nearest
    // multiple of 5.
    static double ShownContrast(double contrast, int32_t itemId, Palette_Mode modeInEffect);
    // That number as item itemId shows it: the multiples of 5 whole, a
    // measured contrast with one decimal (the items are a few digits wide).
    static std::string ContrastText(double contrast, int32_t itemId, Palette_Mode modeInEffect);

private:
    void SetContrastText(int32_t itemId, const ColorRecord& a, const ColorRecord& b);
    void SetText(int32_t itemId, const char* text);
    void Show(int32_t itemId, bool show);
    void Invalidate(int32_t itemId);
    // Entry index of string list 16200 into the item; a failed lookup
    // leaves the text.
    void SetLabel(int32_t itemId, int32_t index);
    void DeleteControls() noexcept;
    // A settings field's change: the typed value, held to its range.
    static void FieldChanged(QbEditText* field, void* panel);

    Dialog_Runner* fWindow;
    Palette_Mode fModeSelected = Range;
    Palette_Mode fModeInEffect = Range;
    Palette_Display_Handler* fGrid = nullptr;
    int32_t fSortOrder = 0;

    QbDualColorSwatch* fMeter = nullptr;
    QbColorSwatch* fFirstBaseSwatch = nullptr;
    QbColorSwatch* fSecondBaseSwatch = nullptr;
    Split_Color_Display_Handler* fFirstResultSwatch = nullptr;
    Split_Color_Display_Handler* fSecondResultSwatch = nullptr;
    QbSortFrame* fSortFrame = nullptr;
    std::array<QbIcon*, 6> fIcons{};
    QbEditText* fDepthField = nullptr;
    QbEditText* fContrastField = nullptr;
    QbEditText* fAccuracyField = nullptr;
    QbEditText* fProportionField = nullptr;

    ColorRecord fBaseFirst, fBaseSecond, fMeterLeft, fMeterRight;
    ColorRecord fResultFirst, fResultSecond, fComparison;
    HvcColor fFirstEntry = 0, fSecondEntry = 0;

    bool fComparisonValid = false;
    // The live settings, as the fields hold them.
    int16_t fContrast = 20;
    int16_t fDepth = 100;
    float fAccuracy = 0.5f;
    float fProportion = 1.0f;
    Palette_Settings fUsed;
};
