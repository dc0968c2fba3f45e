/*
 * Converts between key codes 0 to 255 and display names through one 256-entry table built on first
 * use. Letters, digits and F1 to F12 fill their code ranges first, then the named list writes its
 * codes over them. KeyName indexes the table directly, and KeyCodeOf scans it for a
 * case-insensitive match.
 */
#include "base/KeyNames.h"

#include <array>
#include <string>

#include "base/TextUtil.h"

namespace sylvor {

namespace {

struct NamedKey {
  int code;
  std::string_view name;
};

// Codes with a name besides the letters, digits and function keys. "=" is 197, not 187.
constexpr NamedKey kNamedKeys[] = {
    {27, "ESC"},
    {192, "`"},
    {189, "-"},
    {197, "="},
    {8, "Backspace"},
    {17, "CTRL"},
    {91, "Left Windows Key"},
    {92, "Right Windows Key"},
    {18, "ALT"},
    {93, "Menu Key"},
    {16, "Shift"},
    {13, "Enter"},
    {32, "Space"},
    {220, "\\"},
    {221, "]"},
    {219, "["},
    {222, "'"},
    {186, ";"},
    {191, "/"},
    {190, "."},
    {188, ","},
    {145, "Scroll Lock"},
    {19, "Pause"},
    {45, "Insert"},
    {36, "Home"},
    {33, "Page Up"},
    {46, "Delete"},
    {34, "Page Down"},
    {35, "End"},
    {38, "Up Arrow"},
    {37, "Left Arrow"},
    {39, "Right Arrow"},
    {40, "Down Arrow"},
    {107, "Keypad +"},
    {109, "Keypad -"},
    {106, "Keypad *"},
    {111, "Keypad /"},
    {144, "Numlock"},
    {101, "Keypad 5"},
    {12, "Keypad Middle"},
    {9, "Tab"},
    {20, "Caps Lock"},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";
constexpr std::array<std::string_view, 12> kFunctionKeys = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                            "F7", "F8", "F9", "F10", "F11", "F12"};

// Every code's name, built once from the ranges and the list above.
struct KeyNameTable {
  std::array<std::string_view, 256> names{};
  KeyNameTable() {
    // Letters land on 65 to 90, digits on 48 to 57 and F1 to F12 on 112 to 123; each view points
    // into constexpr text, so it outlives the table.
    for (int i = 0; i < 26; ++i) names[65 + i] = kLetters.substr(i, 1);
    for (int i = 0; i < 10; ++i) names[48 + i] = kDigits.substr(i, 1);
    for (int i = 0; i < 12; ++i) names[112 + i] = kFunctionKeys[i];
    // Applied last, so a listed code replaces any name a range gave it; codes set by neither stay
    // empty.
    for (const NamedKey& key : kNamedKeys) names[key.code] = key.name;
  }
};

// A function-local static, built once on the first call and then shared.
const KeyNameTable& Table() {
  static const KeyNameTable table;
  return table;
}

}  // namespace

std::string_view KeyName(int code) {
  // Out-of-range codes and codes without a name both give an empty view.
  if (code < 0 || code > 255) return {};
  return Table().names[code];
}

std::optional<int> KeyCodeOf(std::string_view name) {
  // Without this check an empty name would match the first empty table entry, code 0.
  if (name.empty()) return std::nullopt;
  const KeyNameTable& table = Table();
  // Scans upward, so if two codes ever shared a name the lower code would win.
  for (int code = 0; code < 256; ++code) {
    if (EqualsIgnoreCase(table.names[code], name)) return code;
  }
  return std::nullopt;
}

}  // namespace sylvor
