// The desktop program of the sanitizer build checks no leaks at its exit. Its outside libraries
// unload themselves as it ends (Mesa's GL driver goes with the display connection), and what
// they held then shows up as leaks of no library at all, which no suppression can name. The
// program's code is leak-checked in the core and window tests; here memory errors and undefined
// behaviour are still caught.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
