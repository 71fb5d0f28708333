// A seeded generator of what a person might do with the picker: clicks,
// drags and held presses anywhere in both windows, text and keys typed into
// every field, palettes built and saved, books chosen, the eyedropper, the
// switch between the windows and back, and OK or Cancel at the end. A
// session is a few picks in a row sharing one settings folder; each pick is
// a brindel-host script. The same seed gives the same session.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brtest::sessions {

struct PickPlan {
    std::vector<std::string> args; // after "pick": the starting colour
    std::string script;
    bool endsWithOk = false;
    std::string sourceSpace; // as --json names it
    // The exact host components a Cancel must hand back, when the starting
    // colour is one the host carries without rounding (RGB).
    std::optional<std::vector<long>> cancelComponents;
    bool badSavePath = false; // a save answered with a path that must fail
    int actions = 0;          // user actions in the script
    // Groups of "print" lines after steps: what the picker showed then.
    int checkpoints = 0;
    // The pick ends in the picker with nothing half-typed: OK must return
    // the colour the last checkpoint showed.
    bool checksReturned = false;
    // Where the window is grabbed at the last checkpoint (then, empty).
    std::string endShot;
};

struct SessionPlan {
    uint64_t seed = 0;
    std::vector<PickPlan> picks;
    int Actions() const;
};

struct GeneratorOptions {
    int picks = 2;
    int maxActions = 40; // per pick
    // Where "Save Palette" answers point (a folder of the run's own).
    std::string saveFolder = "/tmp";
};

SessionPlan GenerateSession(uint64_t seed, const GeneratorOptions& options);

} // namespace brtest::sessions
