#include "session_generator.h"

#include "script_steps.h"
#include "session_items.h"
#include "shown_colour_check.h"

#include <array>
#include <random>
#include <string_view>

namespace brtest::sessions {
namespace {

class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    char Of(std::string_view characters) {
        return characters[static_cast<std::size_t>(Below(static_cast<int>(characters.size())))];
    }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T> const T& Of(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Below(static_cast<int>(list.size())))];
    }
    // An index drawn with the given weights.
    template <std::size_t N> std::size_t Weighted(const std::array<int, N>& weights) {
        int total = 0;
        for (int w : weights) total += w;
        int at = Below(total);
        for (std::size_t i = 0; i < N; ++i) {
            if (at < weights[i]) return i;
            at -= weights[i];
        }
        return N - 1;
    }

private:
    std::mt19937_64 engine_;
};

struct Point {
    int x = 0, y = 0;
};

// Texts no field expects as well as the ones it does: numbers of every
// form, hexadecimal and Munsell notations, ratios, garbage, very long
// texts and letters from beyond ASCII.
// clang-format off
const std::vector<std::string> kNonAscii = {
    "é", "ü", "ß", "°", "µ", "½", "中文", "日本語", "😀", "\u00A0", "\u200B", "١٢٣",
    "ｆｆ", "\u2212", "Ω", "ﬁ", "𝟘𝟙", "\u0301", "€", "¼",
};
const std::vector<std::string> kHues = {"R", "YR", "Y", "GY", "G", "BG", "B", "PB", "P", "RP", "N", "X"};
// clang-format on
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEFgG";
constexpr std::string_view kGarbage = "+-.,:/eE%#*()[]{}!?$&'\"\\|~^`<>=_;@";

class Generator {
public:
    Generator(uint64_t seed, const GeneratorOptions& options) : r_(seed), options_(options) {}

    SessionPlan Session(uint64_t seed) {
        SessionPlan plan;
        plan.seed = seed;
        for (int i = 0; i < options_.picks; ++i) plan.picks.push_back(Pick(i));
        return plan;
    }

private:
    PickPlan Pick(int index) {
        pick_ = PickPlan();
        lines_.clear();
        window_ = Window::Picker;
        pickIndex_ = index;
        typing_ = false;
        StartingColour();
        // A person reaches only what is shown; time runs only when the
        // script moves it, so held buttons repeat the same way every run.
        Line(steps::ReachUser());
        Line(steps::VirtualClock());
        Line(steps::Wait("Brindel"));
        const int actions = r_.Between(3, std::max(3, options_.maxActions));
        for (int i = 0; i < actions; ++i) {
            Action();
            Checkpoint();
        }
        pick_.checksReturned = window_ == Window::Picker && !typing_;
        if (pick_.checksReturned) {
            pick_.endShot = options_.saveFolder + "/shown-" + std::to_string(pickIndex_) + ".png";
            Line(steps::Screenshot(pick_.endShot));
        }
        End();
        for (const std::string& line : lines_) pick_.script += line;
        return pick_;
    }

    // One script line, its line end included.
    void Line(const std::string& line) { lines_.push_back(line); }
    void Act(const std::string& line) {
        Line(line);
        ++pick_.actions;
        if (line == steps::Commit()) typing_ = false;
    }
    // What the picker shows is read back after a step, unless a field may
    // hold text typed but not committed yet (it shows no colour until then).
    void Checkpoint() {
        if (window_ != Window::Picker || typing_) return;
        for (int32_t id : ShownColourItems()) Line(steps::Print(id));
        ++pick_.checkpoints;
    }

    void StartingColour() {
        switch (r_.Below(5)) {
        case 0: {
            const int c[3] = {r_.Below(256), r_.Below(256), r_.Below(256)};
            pick_.args = {"--rgb", std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
                                       std::to_string(c[2])};
            pick_.sourceSpace = "rgb";
            pick_.cancelComponents = std::vector<long>{c[0] * 257L, c[1] * 257L, c[2] * 257L};
            break;
        }
        case 1:
            pick_.args = {"--hsb", std::to_string(r_.Below(361)) + "," +
                                       std::to_string(r_.Below(101)) + "," +
                                       std::to_string(r_.Below(101))};
            pick_.sourceSpace = "hsb";
            break;
        case 2:
            pick_.args = {"--lab", std::to_string(r_.Below(101)) + "," +
                                       std::to_string(r_.Between(-128, 127)) + "," +
                                       std::to_string(r_.Between(-128, 127))};
            pick_.sourceSpace = "lab";
            break;
        case 3:
            pick_.args = {"--cmyk", std::to_string(r_.Below(101)) + "," +
                                        std::to_string(r_.Below(101)) + "," +
                                        std::to_string(r_.Below(101)) + "," +
                                        std::to_string(r_.Below(101))};
            pick_.sourceSpace = "cmyk";
            break;
        default: {
            std::string hex;
            for (int i = 0; i < 6; ++i) hex += "0123456789ABCDEF"[r_.Below(16)];
            pick_.args = {"--hex", hex};
            pick_.sourceSpace = "rgb";
            std::vector<long> c;
            for (int i = 0; i < 3; ++i)
                c.push_back(std::stol(hex.substr(static_cast<std::size_t>(2 * i), 2), nullptr, 16) *
                            257L);
            pick_.cancelComponents = c;
            break;
        }
        }
    }

    // A point in the item: mostly inside, now and then on or just past its
    // edge, rarely far outside everything.
    Point PointIn(const SessionItem& item) {
        const int kind = r_.Below(100);
        if (kind < 80) return {r_.Below(item.width), r_.Below(item.height)};
        if (kind < 95)
            return {r_.Of(std::vector<int>{-1, 0, item.width - 1, item.width}),
                    r_.Of(std::vector<int>{-1, 0, item.height - 1, item.height})};
        return Far();
    }
    Point Far() {
        auto far = [&] {
            const int v = r_.Between(1000, 100000);
            return r_.Chance(50) ? -v : v;
        };
        return {far(), far()};
    }
    // Where a drag ends: inside, near, or far outside the item.
    Point DragEnd(const SessionItem& item) {
        const int kind = r_.Below(100);
        if (kind < 55) return {r_.Below(item.width), r_.Below(item.height)};
        if (kind < 85) return {r_.Between(-60, item.width + 60), r_.Between(-60, item.height + 60)};
        return Far();
    }

    std::string RandomText() {
        std::string text;
        switch (r_.Below(11)) {
        case 0: text = std::to_string(r_.Between(-400, 1200)); break;
        case 1:
            text = std::to_string(r_.Between(-20, 300)) + "." + std::to_string(r_.Below(1000));
            break;
        case 2:
            if (r_.Chance(30)) text = "#";
            for (int i = r_.Below(9); i > 0; --i) text += r_.Of(kHexDigits);
            break;
        case 3:
            text = std::to_string(r_.Below(11)) + (r_.Chance(50) ? ".5" : "") + r_.Of(kHues) +
                   (r_.Chance(70) ? " " : "") + std::to_string(r_.Below(11)) + "/" +
                   std::to_string(r_.Below(40));
            break;
        case 4: text = std::to_string(r_.Below(10)) + ":" + std::to_string(r_.Below(10)); break;
        case 5:
            for (int i = r_.Between(1, 8); i > 0; --i) text += r_.Of(kGarbage);
            break;
        case 6:
            for (int i = r_.Between(1, 24); i > 0; --i)
                text += static_cast<char>(r_.Between(0x21, 0x7E));
            break;
        case 7: {
            // Far longer than any field shows.
            const int length = r_.Between(200, 3000);
            const bool digits = r_.Chance(50);
            for (int i = 0; i < length; ++i)
                text += digits ? r_.Of(kDigits) : static_cast<char>(r_.Between(0x20, 0x7E));
            break;
        }
        case 8:
            for (int i = r_.Between(1, 4); i > 0; --i) text += r_.Of(kNonAscii);
            break;
        case 9: text = "1e" + std::to_string(r_.Between(-40, 40)); break;
        default: text = RandomText() + (r_.Chance(20) ? "\t" : " ") + RandomText(); break;
        }
        // The script drops blanks at the ends of a line; "type" needs a text.
        if (text.find_first_not_of(" \t") == std::string::npos) text = "0";
        return text;
    }

    std::string RandomKey(bool focusSafe) {
        // clang-format off
        static const std::vector<std::string> moves = {"Tab", "Up", "Down", "Left", "Right", "Backspace", "Delete"};
        // clang-format on
        if (focusSafe || r_.Chance(50)) return r_.Of(moves);
        if (r_.Chance(10)) return "Space";
        if (r_.Chance(10)) return r_.Of(std::vector<std::string>{"é", "°", "Ω", "€"});
        return std::string(1, static_cast<char>(r_.Between(0x21, 0x7E)));
    }

    // Items a key may go to: never a push button, which Space would press.
    std::vector<SessionItem> KeyTargets() {
        return ItemsOf(window_, {ItemRole::Field, ItemRole::Choice, ItemRole::Surface});
    }
    // Anything but what ends the pick or hands over to the other window.
    std::vector<SessionItem> ClickTargets() {
        return ItemsOf(window_,
                       {ItemRole::Field, ItemRole::Choice, ItemRole::Surface, ItemRole::Button,
                        ItemRole::SavePalette, ItemRole::PopupSlider, ItemRole::BookPopup});
    }
    // A held press stays on its item: a pop-up slider's press opens a pop-up
    // that only a drag follows.
    std::vector<SessionItem> HoldTargets() {
        return ItemsOf(window_, {ItemRole::Surface, ItemRole::Choice});
    }
    std::vector<SessionItem> DragTargets() {
        return ItemsOf(window_, {ItemRole::Surface, ItemRole::PopupSlider, ItemRole::Choice});
    }
    const SessionItem& Item(int32_t id) {
        for (const SessionItem& item : SessionItems(window_))
            if (item.id == id) return item;
        return SessionItems(window_).front();
    }

    void Click(const SessionItem& item) {
        const Point at = PointIn(item);
        Act(steps::Click(item.id, at.x, at.y));
    }
    void Drag(const SessionItem& item) {
        // Drawn in this order so that a seed gives the session it always gave.
        const Point from = PointIn(item);
        const int moves = r_.Between(1, 12);
        const Point to = DragEnd(item);
        Act(steps::Drag(item.id, from.x, from.y, to.x, to.y, moves));
    }
    // A press held while time passes, then let go (where it was, or after
    // the pointer wandered).
    void Hold(const SessionItem& item) {
        const Point at = PointIn(item);
        Act(steps::Press(item.id, at.x, at.y));
        Line(steps::Advance(r_.Between(0, 2500)));
        const Point to = r_.Chance(70) ? at : DragEnd(item);
        Act(steps::Release(item.id, to.x, to.y));
    }
    void TypeInto(const SessionItem& field) {
        Act(steps::Type(field.id, RandomText()));
        typing_ = true;
        if (r_.Chance(40)) Act(r_.Chance(50) ? steps::Commit() : steps::Key("Tab", field.id));
    }
    // What a person does to change a value: erase, type, and move on.
    void ReplaceText(const SessionItem& field) {
        for (int i = r_.Between(1, 10); i > 0; --i) Act(steps::Key("Backspace", field.id));
        TypeInto(field);
        Act(steps::Commit());
    }
    void Eyedropper() {
        auto point = [&] {
            return r_.Chance(90) ? Point{r_.Between(-40, 700), r_.Between(-40, 500)} : Far();
        };
        if (r_.Chance(50)) {
            const Point p = point();
            Act(steps::PressWindow(p.x, p.y));
            const Point to = r_.Chance(70) ? p : point();
            Act(steps::ReleaseWindow(to.x, to.y));
        } else {
            // Drawn in this order so that a seed gives the session it always gave.
            const int moves = r_.Between(1, 10);
            const Point to = point();
            const Point from = point();
            Act(steps::DragWindow(from.x, from.y, to.x, to.y, moves));
        }
    }
    void SavePalette(const SessionItem& save) {
        const int answer = r_.Below(10);
        if (answer < 6) {
            Line(steps::Save(options_.saveFolder + "/palette-" + std::to_string(pickIndex_) + "-" +
                             std::to_string(saves_++) + ".aco"));
        } else if (answer < 8) {
            Line(steps::Save("cancel"));
        } else if (answer < 9) {
            // A folder that is not there: the plug-in says so and goes on.
            Line(steps::Save(options_.saveFolder + "/no-such-folder/palette.aco"));
            pick_.badSavePath = true;
        } // else: the dialog goes unanswered and the host cancels it
        Act(steps::Click(save.id));
    }
    void Switch() {
        Act(steps::Click(IdsOf(window_).switchWindow));
        window_ = window_ == Window::Picker ? Window::Libraries : Window::Picker;
        // The picker opens again with every field showing the colour.
        if (window_ == Window::Picker) typing_ = false;
        Line(steps::Wait(window_ == Window::Picker ? "Brindel" : "Libraries"));
    }

    void Action() { window_ == Window::Picker ? PickerAction() : LibrariesAction(); }

    void PickerAction() {
        // clang-format off
        enum { kClick, kDrag, kHold, kType, kReplace, kKeyAt, kKeyFocus, kCommit, kAdvance,
               kEyedropper, kCreate, kSave, kSwitch };
        const std::array<int, 13> weights{20, 14, 4, 14, 8, 8, 4, 2, 3, 3, 5, 3, 4};
        // clang-format on
        switch (r_.Weighted(weights)) {
        case kClick: return Click(r_.Of(ClickTargets()));
        case kDrag: return Drag(r_.Of(DragTargets()));
        case kHold: return Hold(r_.Of(HoldTargets()));
        case kType: return TypeInto(r_.Of(ItemsOf(window_, {ItemRole::Field})));
        case kReplace: return ReplaceText(r_.Of(ItemsOf(window_, {ItemRole::Field})));
        case kKeyAt: {
            const SessionItem target = r_.Of(KeyTargets());
            if (target.role == ItemRole::Field) typing_ = true;
            return Act(steps::Key(RandomKey(false), target.id));
        }
        case kKeyFocus:
            typing_ = true; // the focus may be in a field
            return Act(steps::Key(RandomKey(true)));
        case kCommit: return Act(steps::Commit());
        case kAdvance: return Line(steps::Advance(r_.Between(1, 3000)));
        case kEyedropper: return Eyedropper();
        case kCreate: return Click(Item(CreatePaletteId()));
        case kSave: return SavePalette(r_.Of(ItemsOf(window_, {ItemRole::SavePalette})));
        default: return Switch();
        }
    }

    void LibrariesAction() {
        // clang-format off
        enum { kClick, kDrag, kHoldSlider, kChooseBook, kTypeToSelect, kKeyAt, kKeyFocus,
               kEyedropper, kAdvance, kSwitch };
        const std::array<int, 10> weights{15, 12, 8, 8, 10, 6, 3, 2, 2, 6};
        // clang-format on
        switch (r_.Weighted(weights)) {
        case kClick: return Click(r_.Of(ClickTargets()));
        case kDrag: return Drag(r_.Of(DragTargets()));
        case kHoldSlider: return Hold(Item(PageSliderId()));
        case kChooseBook: {
            // One past the books there are: a choice the list does not hold.
            const int index = r_.Below(5);
            const int32_t popup = r_.Of(ItemsOf(window_, {ItemRole::BookPopup})).id;
            return Act(steps::Choose(popup, index));
        }
        case kTypeToSelect: {
            const int32_t list = ColorListId();
            for (int i = r_.Between(1, 6); i > 0; --i) {
                const int kind = r_.Below(10);
                const std::string key =
                    kind < 6   ? std::string(1, r_.Of(kDigits))
                    : kind < 9 ? std::string(1, static_cast<char>(r_.Between(0x41, 0x5A)))
                               : RandomKey(false);
                Act(steps::Key(key, list));
                Line(steps::Advance(r_.Chance(80) ? r_.Between(0, 900) : r_.Between(900, 3000)));
            }
            return;
        }
        case kKeyAt: {
            const SessionItem target = r_.Of(KeyTargets());
            return Act(steps::Key(RandomKey(false), target.id));
        }
        case kKeyFocus: return Act(steps::Key(RandomKey(true)));
        case kEyedropper: return Eyedropper();
        case kAdvance: return Line(steps::Advance(r_.Between(1, 3000)));
        default: return Switch();
        }
    }

    // OK or Cancel, by button or key, in whichever window is open.
    void End() {
        pick_.endsWithOk = r_.Chance(50);
        const WindowIds ids = IdsOf(window_);
        if (r_.Chance(65)) return Act(steps::Click(pick_.endsWithOk ? ids.ok : ids.cancel));
        Act(steps::Key(pick_.endsWithOk ? "Return" : "Escape"));
    }

    Random r_;
    GeneratorOptions options_;
    PickPlan pick_;
    std::vector<std::string> lines_;
    Window window_ = Window::Picker;
    int pickIndex_ = 0;
    int saves_ = 0;
    bool typing_ = false;
};

} // namespace

int SessionPlan::Actions() const {
    int total = 0;
    for (const PickPlan& pick : picks) total += pick.actions;
    return total;
}

SessionPlan GenerateSession(uint64_t seed, const GeneratorOptions& options) {
    return Generator(seed, options).Session(seed);
}

} // namespace brtest::sessions
