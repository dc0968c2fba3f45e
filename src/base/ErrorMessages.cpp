/*
 * Maps an error number to its message. Numbers 1000 to 1014 index a fixed array of the program's
 * own texts, other numbers are searched for in a table of standard texts, and any number found in
 * neither gets one generic text.
 */
#include <array>
#include <utility>

#include "base/ErrorInfo.h"

namespace sylvor {

namespace {

// ORDER: numbers 1000 to 1014.
constexpr std::array<const char*, 15> kScriptErrorTexts = {
    "Syntax error",
    "Invalid section number",
    "Invalid variable number",
    "Command not allowed in interactive mode",
    "Nested IF statements are not supported yet",
    "Variable contains non-numeric value",
    "Invalid value",
    "Session in background",
    "Character disabled",
    "Video disabled",
    "Custom visuals disabled",
    "Background audio disabled",
    "Custom audio disabled",
    "Brainwave Generator disabled",
    "Recursion Limit Reached",
};

// Searched front to back; several numbers here, such as 3, 28 and 52, have no err constant but
// still get their text.
constexpr std::pair<int32_t, const char*> kStandardTexts[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call or argument"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {28, "Out of stack space"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable or With block variable not set"},
    {364, "Object was unloaded"},
    {380, "Invalid property value"},
    {481, "Invalid picture"},
};

}  // namespace

std::string ErrorMessageText(int32_t number) {
  // The index is number minus 1000, e.g. 1005 gives index 5, "Variable contains non-numeric
  // value", so the array must keep the err order with all 15 entries.
  if (number >= err::kSyntax && number <= err::kRecursionLimit) {
    return kScriptErrorTexts[number - err::kSyntax];
  }
  for (const auto& [n, text] : kStandardTexts) {
    if (n == number) return text;
  }
  // Fallback for any number matched nowhere, including 0 and negatives.
  return "Application-defined or object-defined error";
}

}  // namespace sylvor
