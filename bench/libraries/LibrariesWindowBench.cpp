// The colour libraries window in the real host, offscreen, with the real
// plug-in module, over a books folder of the bench's own:
//   - the catalogue's scan of 100 books of 2,000 colours (budget 20 ms),
//     against reading the same 100 files whole;
//   - opening the window on a 2,000-colour book: from the click on "Color
//     Libraries" to the window painted, with the catalogue scan, the full
//     read and the nearest match (budget 30 ms), against reading that book;
//   - one page step by the slider's button with the repaint (2 ms) and one
//     type-to-select keystroke (1 ms), against reading the book from memory.
#include "AcbWriter.h"
#include "BenchBook.h"
#include "hostapp/adm/adm_dialog.h"
#include "hostapp/app/plugin_call.h"
#include "hostapp/automation/automation.h"
#include "libraries/QbColorLibraries.h"
#include "libraries/QbColorbook.h"
#include "resources/LibrariesItems.h"
#include "resources/PickerItems.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace automation = brhost::automation;
using Clock = std::chrono::steady_clock;

// Two install folders: one book, and a hundred copies of it.
struct Folders {
    std::filesystem::path root;
    std::string one, hundred;
    std::vector<uint8_t> bytes = acb::Serialize(BenchBook());
    Folders() {
        root = std::filesystem::temp_directory_path() /
               ("brindel-bench-libraries-" + std::to_string(::getpid()));
        one = Make("one", 1);
        hundred = Make("hundred", 100);
    }
    ~Folders() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    std::string Make(const char* name, int books) {
        const std::filesystem::path install = root / name;
        std::filesystem::create_directories(install / "Presets" / "Color Books");
        for (int i = 0; i < books; ++i)
            acb::WriteBytes(
                bytes, (install / "Presets" / "Color Books" / ("book" + std::to_string(i) + ".acb"))
                           .string());
        return install.string() + "/";
    }
};

Folders& folders() {
    static Folders f;
    return f;
}

brhost::HostSession* gSession = nullptr;

std::vector<uint8_t> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ReadHundredBookFiles(benchmark::State& state) {
    const std::filesystem::path books =
        std::filesystem::path(folders().hundred) / "Presets" / "Color Books";
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(books))
            total += ReadWhole(entry.path()).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadHundredBookFiles)->Unit(benchmark::kMillisecond);

void BM_ScanHundredBooks(benchmark::State& state) {
    for (auto _ : state) {
        QbColorLibraries catalogue(folders().hundred.c_str());
        if (catalogue.Count() != 100) state.SkipWithError("the bench books were not listed");
    }
}
BENCHMARK(BM_ScanHundredBooks)->Unit(benchmark::kMillisecond);

void BM_ReadOneBookFile(benchmark::State& state) {
    const std::string path = folders().one + "Presets/Color Books/book0.acb";
    for (auto _ : state) {
        QbColorbook book;
        if (!book.Load(path.c_str(), false)) state.SkipWithError("the bench book did not load");
    }
}
BENCHMARK(BM_ReadOneBookFile)->Unit(benchmark::kMillisecond);

// Runs one pick: "Color Libraries" in the picker, then body inside the
// libraries window's run (with the time its opening took), then Cancel.
void WithLibrariesWindow(
    const std::function<void(brhost::adm::AdmDialog*, double openSeconds)>& body) {
    Clock::time_point clicked;
    automation::onDialogShown([&](brhost::adm::AdmDialog* dialog) {
        if (automation::dialogName(dialog) == "Brindel") {
            clicked = Clock::now();
            automation::click(dialog, PickerItem::kColorLibraries);
        } else if (automation::dialogName(dialog) == "Libraries") {
            dialog->repaint();
            const double open = std::chrono::duration<double>(Clock::now() - clicked).count();
            body(dialog, open);
            automation::click(dialog, LibrariesItem::kCancel);
        }
    });
    BrPickerParams params = gSession->pickerParams(brhost::HostColour{});
    gSession->call(BR_SELECTOR_PICK, &params);
    automation::onDialogShown(nullptr);
}

void BM_OpenLibrariesWindow(benchmark::State& state) {
    for (auto _ : state) {
        bool opened = false;
        WithLibrariesWindow([&](brhost::adm::AdmDialog*, double seconds) {
            state.SetIterationTime(seconds);
            opened = true;
        });
        if (!opened) state.SkipWithError("the libraries window did not open");
    }
}
BENCHMARK(BM_OpenLibrariesWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The down button's press and release, walking the book and back: each
// step repaints the list and the slider before the press returns.
void BM_PageStepWithRepaint(benchmark::State& state) {
    WithLibrariesWindow([&](brhost::adm::AdmDialog* dialog, double) {
        const QRect slider = automation::readItem(dialog, LibrariesItem::kPageSlider).bounds;
        const QPoint down(12, slider.height() - 5), up(12, 5);
        int step = 0;
        for (auto _ : state) {
            const QPoint at = (step++ / 200) % 2 == 0 ? down : up;
            automation::pressItem(dialog, LibrariesItem::kPageSlider, at);
            automation::releaseItem(dialog, LibrariesItem::kPageSlider, at);
        }
    });
}
BENCHMARK(BM_PageStepWithRepaint)->Unit(benchmark::kMicrosecond);

// Digits typed within a second of each other: each keystroke searches the
// 2,000 codes (100000 to 101999) and selects the first that holds the text
// typed so far; "1999" is found only in the last code.
void BM_TypeToSelectKeystroke(benchmark::State& state) {
    automation::useVirtualClock(true);
    WithLibrariesWindow([&](brhost::adm::AdmDialog* dialog, double) {
        const char digits[] = "1999";
        int typed = 0;
        for (auto _ : state) {
            const QString text = QString(QChar(digits[typed % 4]));
            automation::pressKey(dialog, Qt::Key_0 + (digits[typed % 4] - '0'), 0, {}, text);
            // Start again after a pause, so each search runs over the book.
            if (++typed % 4 == 0) automation::advanceClock(1001);
        }
    });
    automation::useVirtualClock(false);
}
BENCHMARK(BM_TypeToSelectKeystroke)->Unit(benchmark::kMicrosecond);

void BM_LoadBookFromMemory(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = folders().bytes;
    for (auto _ : state) {
        QbColorbook book;
        benchmark::DoNotOptimize(book.LoadFromBytes(bytes.data(), bytes.size(), false));
    }
}
BENCHMARK(BM_LoadBookFromMemory)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string config =
        (std::filesystem::temp_directory_path() / "brindel-bench-libraries-config").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::vector<std::string> args = {"--plugin", BRINDEL_MODULE_PATH, "--offscreen",
                                           "--install-folder", folders().one};
    const int code = brhost::withHostSession(
        "pick", args, [](brhost::HostSession& session, const brhost::HostOptions&) {
            gSession = &session;
            benchmark::RunSpecifiedBenchmarks();
            gSession = nullptr;
            return 0;
        });
    std::error_code error;
    std::filesystem::remove_all(config, error);
    benchmark::Shutdown();
    return code;
}
