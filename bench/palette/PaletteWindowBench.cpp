// The palette builder in the real picker window, in-process in the stand-in
// host: a full paint of the grid (780 cells: the grid is made 15 rows tall
// for this), "Create Palette" at depth 100 (a click through to the repainted
// grid) in Range and Auto-Range, and a sort-order change (an icon clicked,
// the palette rebuilt and repainted). The reference is the generator alone on
// the same settings and colour.
#include "colour/ColorRecord.h"
#include "colour/ConversionContext.h"
#include "colour/HvcRegistry.h"
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/adm/adm_suites.h"
#include "hostapp/adm/handles.h"
#include "hostapp/app/plugin_call.h"
#include "hostapp/automation/automation.h"
#include "palette/PaletteGenerator.h"
#include "resources/PickerItems.h"

#include <benchmark/benchmark.h>

#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace {

namespace automation = brhost::automation;

brhost::adm::AdmDialog* gDialog = nullptr;

QWidget* Item(int32_t id) {
    return reinterpret_cast<QWidget*>(
        brhost::adm::dialogSuite()->getItem(brhost::adm::dialogRef(gDialog), id));
}

void Click(int32_t id) { automation::click(gDialog, id); }

// The grid repainted now, as the window system would after an invalidation.
void PaintGrid() { Item(PickerItem::kPaletteGrid)->repaint(); }

void BM_GridPaint780(benchmark::State& state) {
    Click(PickerItem::kAutoRangeRadio);
    Click(PickerItem::kCreatePalette);
    // Fifteen rows shown: the grid over the top of the window, 181 pixels high.
    const BrRect tall{0, 0, 181, 625};
    BrADMItemRef grid = brhost::adm::dialogSuite()->getItem(brhost::adm::dialogRef(gDialog),
                                                            PickerItem::kPaletteGrid);
    BrRect before{};
    brhost::adm::itemSuite()->getBoundsRect(grid, &before);
    brhost::adm::itemSuite()->setBoundsRect(grid, &tall);
    Item(PickerItem::kPaletteGrid)->raise();
    PaintGrid();
    for (auto _ : state) PaintGrid();
    brhost::adm::itemSuite()->setBoundsRect(grid, &before);
}
BENCHMARK(BM_GridPaint780)->Unit(benchmark::kMillisecond);

void BM_CreatePalette(benchmark::State& state) {
    Click(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        Click(PickerItem::kCreatePalette);
        PaintGrid();
    }
}
BENCHMARK(BM_CreatePalette)
    ->ArgName("radio")
    ->Arg(PickerItem::kRangeRadio)
    ->Arg(PickerItem::kAutoRangeRadio)
    ->Unit(benchmark::kMillisecond);

void BM_SortOrderChange(benchmark::State& state) {
    Click(static_cast<int32_t>(state.range(0)));
    Click(PickerItem::kCreatePalette);
    int32_t order = 0;
    for (auto _ : state) {
        order = (order + 1) % 6;
        Click(PickerItem::kFirstSortIcon + order);
        PaintGrid();
    }
}
BENCHMARK(BM_SortOrderChange)
    ->ArgName("radio")
    ->Arg(PickerItem::kRangeRadio)
    ->Arg(PickerItem::kAutoRangeRadio)
    ->Unit(benchmark::kMillisecond);

// The generator alone, on the colour the window is opened with.
void BM_ReferenceGeneratePalette(benchmark::State& state) {
    const int32_t space = CreateHvcSpace();
    SetConversionContext(nullptr, &space);
    const HvcColor base = ColorRecord(kRGBSpace, 200, 60, 40).AsHvcColor();
    ClearConversionContext();
    Palette_Settings settings;
    settings.mode = static_cast<Palette_Mode>(state.range(0));
    const Palette_Spec spec = MakePaletteSpec(settings, base, base);
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto palette = GeneratePalette(spec, space, HVC);
        entries = palette.size();
        benchmark::DoNotOptimize(palette.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
    ReleaseHvcSpace(space);
}
BENCHMARK(BM_ReferenceGeneratePalette)
    ->ArgName("mode")
    ->Arg(Range)
    ->Arg(AutoRange)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Settings of its own, so the window opens on the defaults.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("bench-palette-" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    const int code = brhost::withHostSession(
        "pick", {"--plugin", BRINDEL_MODULE_PATH, "--offscreen", "--rgb", "200,60,40"},
        [](brhost::HostSession& session, const brhost::HostOptions& options) {
            bool ran = false;
            automation::onDialogShown([&](brhost::adm::AdmDialog* dialog) {
                if (ran) return;
                ran = true;
                gDialog = dialog;
                benchmark::RunSpecifiedBenchmarks();
                Click(PickerItem::kCancel);
            });
            BrPickerParams params = session.pickerParams(options.colour);
            session.call(BR_SELECTOR_PICK, &params);
            automation::onDialogShown(nullptr);
            return ran ? 0 : 1;
        });
    std::filesystem::remove_all(settings);
    benchmark::Shutdown();
    return code;
}
