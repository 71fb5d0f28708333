/*
 * Keeps the host's command table in one static constant array, so the span that commands() returns
 * stays valid for the whole run.
 */
#include "hostapp/app/commands.h"

#include <array>

namespace brhost::app {

std::span<const Command> commands() {
    static constexpr std::array<Command, 3> kCommands{{
        {"pick", "show the plug-in's picker with a colour; print the chosen one", &runPick, true},
        {"about", "show the plug-in's About box", &runAbout, true},
        {"steps", "list the steps a --script file may hold", &runSteps},
    }};
    return kCommands;
}

} // namespace brhost::app
