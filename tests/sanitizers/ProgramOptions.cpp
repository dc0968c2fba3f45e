// The programs of the sanitizer build check no leaks at their exit. Their outside libraries
// unload themselves as they end (Mesa's GL driver goes with the display connection; Qt's speech
// plugins, the speech service's client among them, go with the application that sylvor-cli
// voices makes), and what they held then shows up as leaks of no library at all, which no
// suppression can name. The programs' code is leak-checked in the core and window tests; here
// memory errors and undefined behaviour are still caught.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
