#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sylvor {

// Appends `text` to `list` unless it is empty or the list already holds it (letter case counts).
void NoDuplicatesInList(std::vector<std::string>& list, std::string_view text);

// The text "Print Ritual" prints, lines ended by CR LF: the name, four empty lines, the notes,
// an empty line, the rows, an empty line and the inventory under "What I need: ".
std::string BookPrintText(std::string_view name, std::string_view notes,
                          const std::vector<std::string>& rows, std::string_view inventory);

}  // namespace sylvor
