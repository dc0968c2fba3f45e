/*
 * Builds the text for the Book of Shadows: keeping a list free of repeats, and the CR LF text
 * printed for a ritual, with the notes and the inventory passed through WithCrLf.
 */
#include "rituals/BookOfShadowsText.h"

#include <algorithm>

#include "rituals/RitualStore.h"

namespace sylvor {

void NoDuplicatesInList(std::vector<std::string>& list, std::string_view text) {
  if (text.empty() || std::find(list.begin(), list.end(), text) != list.end()) return;
  list.emplace_back(text);
}

std::string BookPrintText(std::string_view name, std::string_view notes,
                          const std::vector<std::string>& rows, std::string_view inventory) {
  std::string text = "Spell: " + std::string(name) + "\r\n\r\n\r\n\r\n\r\n";
  text += "Notes: " + WithCrLf(notes) + "\r\n\r\n";
  // Each row is added as given and gets its own CR LF; with no rows, two empty lines separate the
  // notes from the inventory.
  for (const std::string& row : rows) text += row + "\r\n";
  text += "\r\nWhat I need: \r\n" + WithCrLf(inventory);
  return text;
}

}  // namespace sylvor
