# The fuzz targets: every fuzz/NAME.cpp but the replay's main defines LLVMFuzzerTestOneInput.
file(GLOB SYLVOR_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER SYLVOR_FUZZ_SOURCES EXCLUDE REGEX "/ReplayMain\\.cpp$")
# Targets that read scripts are also given the golden scripts and the script language's words.
set(SYLVOR_FUZZ_SCRIPT_TARGETS interpreter_fuzzer script_checker)
