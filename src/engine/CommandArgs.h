#pragma once

#include <cstdint>
#include <string_view>

#include "engine/CommandTable.h"

// Reading the arguments of script commands.
namespace sylvor::args {

// Raises 1000 when anything but blanks follows the command's name (blanks left before a cut
// comment do not count).
void RequireNone(const CommandCall& line);

// The text after its first `count` characters (empty when there is none).
std::string_view After(std::string_view text, size_t count);

// The text from `from` up to (not including) `to`; raises 5 when `to` lies before `from`
// (for example a command without its ">").
std::string_view Between(std::string_view text, size_t from, size_t to, std::string_view source);

// Position of `c`, or the end of the text when it does not occur.
size_t FindOrEnd(std::string_view text, char c);

// A variable number: the number of the text, 0 to 255, else 1002.
int32_t VariableNumber(std::string_view text, std::string_view source);

// A section number for the run and load commands: the number of the text, 1 to 6, else 1001.
int32_t SectionNumber(std::string_view text, std::string_view source);

}  // namespace sylvor::args
