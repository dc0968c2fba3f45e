#pragma once

#include <span>
#include <string_view>

namespace sylvor::cli {

// `sylvor-cli rituals [--home DIR] list|show NAME|add NAME ROWS [INVENTORY [NOTES]]|remove NAME`:
// the Book of Shadows' store from a terminal; `sylvor-cli rituals files`: the files the ceremony
// catalogue and the Wheel's rites load, as FOLDER/NAME lines. 0 on success, 1 when the ritual is
// unknown or the store failed (with a message on stderr), 2 for bad usage.
int RitualsCommand(std::span<const std::string_view> args);

}  // namespace sylvor::cli
