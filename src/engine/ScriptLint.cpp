/*
 * Finds the error a script line would raise, without running it. LintLine cleans the line, tracks
 * speech tags without stripping them, drops "<name>" and substitutes every variable as empty. It
 * then requires closed brackets and a known command name. For a <gotolabel> with no "%", it also
 * requires some line to hold the label. An ErrorInfo thrown along the way is returned as the
 * result rather than passed on.
 */
#include "engine/ScriptLint.h"

#include <array>

#include "base/TextUtil.h"
#include "engine/CommandTable.h"
#include "engine/Expressions.h"
#include "engine/SpeechTags.h"

namespace sylvor {

namespace {

constexpr std::string_view kSource = "Script Processor";
constexpr std::string_view kGotoLabel = "<gotolabel>";

bool HasLabel(const std::vector<std::string>& lines, std::string_view name) {
  const std::string wanted = FoldCase(name) + ":";
  for (size_t i = 1; i < lines.size(); ++i) {
    if (FoldCase(TrimBlanks(lines[i])) == wanted) return true;
  }
  return false;
}

// Every "(" needs a ")" after it; brackets do not nest, so the search goes on after the ")".
bool BracketsClosed(std::string_view text) {
  size_t open = text.find('(');
  while (open != std::string_view::npos) {
    const size_t close = text.find(')', open);
    if (close == std::string_view::npos) return false;
    // For "a(b(c)d)", the '(' at 1 closes at 5 and the search resumes at 6, finding no further
    // '(', so the result is true.
    open = text.find('(', close + 1);
  }
  return true;
}

}  // namespace

bool IsKnownCommand(std::string_view text) {
  for (const CommandEntry& entry : CommandTable()) {
    if (StartsWithIgnoreCase(text, entry.name)) return true;
  }
  return false;
}

std::optional<ErrorInfo> LintLine(const std::vector<std::string>& lines, int32_t line) {
  const std::string_view clean = CleanScriptLine(lines.at(static_cast<size_t>(line)));
  if (clean.empty()) return std::nullopt;
  try {
    std::string text = ProcessSpeechTags(clean, false, true, VoiceValues{});
    ReplaceAll(text, "<name>", "");
    // All 256 values are empty, so each reference substitutes as empty text.
    static const std::array<std::string, 256> kNoVariables;
    SubstituteVariables(text, kNoVariables);
    if (!BracketsClosed(text)) return ErrorInfo{err::kSyntax, std::string(kSource)};
    if (!IsKnownCommand(text)) {
      return ErrorInfo{err::kSyntax, std::string(kSource)};
    }
    // A label named by a variable is only known when the line runs.
    if (StartsWithIgnoreCase(text, kGotoLabel) && clean.find('%') == std::string_view::npos &&
        !HasLabel(lines, TrimBlanks(std::string_view(text).substr(kGotoLabel.size())))) {
      return ErrorInfo{err::kSyntax, std::string(kSource)};
    }
  } catch (const ErrorInfo& error) {
    return error;
  }
  return std::nullopt;
}

}  // namespace sylvor
