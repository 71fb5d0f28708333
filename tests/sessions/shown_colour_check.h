// What the picker window shows must be one colour: after a step, the number
// fields of every model, the hexadecimal field and, at OK, the colour handed
// back all describe the colour the hexadecimal field names, each within the
// rounding of its own fields. The session scripts print the items below
// after every step that leaves no text half-typed; the runner reads each
// such group of lines back as a checkpoint and converts every model's shown
// numbers to RGB with the plug-in's own field kinds and the host's real
// colour services.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brtest::sessions {

// The items a checkpoint prints, the hexadecimal field last.
const std::vector<int32_t>& ShownColourItems();
// The script lines of one checkpoint.
std::string ShownColourCheckpoint();

struct ShownItem {
    std::string text;
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0; // in the window's grab
};
using Checkpoint = std::map<int32_t, ShownItem>;

// The checkpoints in a pick's output, in order.
std::vector<Checkpoint> ReadCheckpoints(const std::string& out);

// Every model that disagrees with the hexadecimal field beyond its
// rounding, as one line each.
std::vector<std::string> CheckCheckpoint(const Checkpoint& shown);

// The selected-colour display's upper half in a grab of the window taken at
// the last checkpoint: the colour being edited, as the hexadecimal field
// names it. Empty when they agree.
std::vector<std::string> CheckSelectedDisplay(const Checkpoint& last, const std::string& pngPath);

// The colour OK handed back (its hex and the space it came back in)
// against the last checkpoint; empty when they agree.
std::vector<std::string> CheckReturned(const Checkpoint& last, const std::string& space,
                                       const std::string& returnedHex);

} // namespace brtest::sessions
