#include "hostapp/app/commands.h"

#include <array>

namespace brhost::app {

std::span<const Command> commands() {
    static constexpr std::array<Command, 2> kCommands{{
        {"pick", "show the plug-in's picker with a colour; print the chosen one", &runPick, true},
        {"about", "show the plug-in's About box", &runAbout, true},
    }};
    return kCommands;
}

} // namespace brhost::app
