#include "app/commands.h"

#include <array>

namespace brhost::app {

std::span<const Command> commands() {
    static constexpr std::array<Command, 1> kCommands{{
        {"convert", "convert one colour with the host's colour services", &runConvert},
    }};
    return kCommands;
}

} // namespace brhost::app
