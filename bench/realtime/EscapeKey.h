#pragma once

namespace sylvor::bench {

// Sends Escape to the window `id` through the display server, as a keyboard would, and returns
// the milliseconds until the server reports the window unmapped; negative when it was not
// within 10 seconds or there is no display.
double EscapeToUnmapped(unsigned long id);

}  // namespace sylvor::bench
