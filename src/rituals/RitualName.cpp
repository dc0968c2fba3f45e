/*
 * Checks that a ritual name can be used as a file name and says why it cannot. RitualNameProblem
 * runs the checks in a fixed order and returns the first message that applies, or empty text when
 * the name passes all of them.
 */
#include "rituals/RitualName.h"

#include <array>

#include "base/TextUtil.h"

namespace sylvor {

namespace {

// With ".txt" added the file name stays within the 255 bytes most file systems allow.
constexpr size_t kMaxNameBytes = 250;

// Names that Windows keeps for devices, with or without an extension.
bool IsReservedDeviceName(std::string_view name) {
  // Only the part before the first dot counts, so "con.txt" and "Nul.a.b" are both reserved.
  const std::string_view base = name.substr(0, name.find('.'));
  static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  for (std::string_view reserved : kPlain) {
    if (EqualsIgnoreCase(TrimWhitespace(base), reserved)) return true;
  }
  // Matches COM1 to COM9 and LPT1 to LPT9 in any letter case, for example "lpt3.notes"; "COM0" and
  // "COM10" pass.
  if (base.size() == 4 && base[3] >= '1' && base[3] <= '9' &&
      (EqualsIgnoreCase(base.substr(0, 3), "COM") || EqualsIgnoreCase(base.substr(0, 3), "LPT"))) {
    return true;
  }
  return false;
}

}  // namespace

std::string RitualNameProblem(std::string_view name) {
  if (TrimWhitespace(name).empty()) return "Please give the ritual a name.";
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Every byte below 0x20 is refused here, which covers tabs and line breaks.
    if (u < 0x20 || u == 0x7F) return "A ritual name cannot contain a line break or a tab.";
    if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
      return "A ritual name cannot contain any of the characters / \\ : * ? \" < > |";
    }
  }
  if (TrimWhitespace(name).size() != name.size()) {
    return "A ritual name cannot begin or end with a blank.";
  }
  if (name == "." || name == "..") return "A ritual name cannot be \".\" or \"..\".";
  if (IsReservedDeviceName(name)) {
    return "\"" + std::string(name) +
           "\" is the name of a device on Windows and cannot be a "
           "ritual name.";
  }
  // The limit counts bytes, so a two-byte accented letter uses up two of the 250.
  if (name.size() > kMaxNameBytes) {
    return "The ritual name is too long: it can have at most 250 letters (fewer with accented "
           "letters).";
  }
  return {};
}

}  // namespace sylvor
