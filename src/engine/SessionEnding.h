#pragma once

namespace sylvor {

// How a session ended: its scripts ran to their end, the user pressed Escape, or the program
// was quitting.
enum class SessionEnding { kEnd, kEscape, kQuit };

}  // namespace sylvor
