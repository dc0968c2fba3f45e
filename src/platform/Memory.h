#pragma once

namespace sylvor {

// The allocator keeps one pool of memory for all threads. A session's players run many threads
// that come and go; pools of their own would each keep what they freed, and the program would
// grow by tens of megabytes a session. Call it first in main, before any thread starts.
void UseOneMemoryPool();

// Hands the memory freed so far back to the system (at the end of a session).
void ReturnFreeMemory();

}  // namespace sylvor
