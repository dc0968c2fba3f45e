/*
 * Script commands that write the numbered string variables and the user values, and that save and
 * load variables. Each command reads its CommandCall's argument and parses the target number with
 * args::VariableNumber. It then writes through Variable, which returns a reference into the engine
 * state's variable list. Errors are raised as ErrorInfo carrying the line's source text. SaveVars
 * and LoadVars share one settings file and pick the section with VariablesSectionName from the
 * running script's source, so both refuse an interactive run.
 */
#include <cmath>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "base/TextCodec.h"
#include "base/TextUtil.h"
#include "engine/CommandArgs.h"
#include "engine/Commands.h"
#include "engine/ValueFormat.h"

namespace sylvor::commands {

namespace {

// "<name N> value": the text from the first blank to the first ">", and the text after it. A
// command without its ">" raises 5, before anything changes.
struct NumberAndValue {
  std::string_view number;
  std::string_view value;
};

NumberAndValue SplitAtClose(std::string_view text, std::string_view source) {
  const size_t close = text.find('>');
  if (close == std::string_view::npos) throw ErrorInfo{err::kInvalidArgument, std::string(source)};
  const size_t blank = args::FindOrEnd(text, ' ');
  const std::string_view number = args::Between(text, blank, close, source);
  return {number, text.substr(close + 1)};
}

// Returns a reference into the state, so callers assign the new text in place.
std::string& Variable(Interpreter& in, int32_t number) {
  return in.Context().state.variables[static_cast<size_t>(number)];
}

// <store key>, <store yesno>, <store text>, <store voice>: variable N takes a stored answer.
bool StoreInto(Interpreter& in, const CommandCall& line, const std::string& from) {
  // The whole argument is read as the variable number.
  Variable(in, args::VariableNumber(line.argument, line.source)) = from;
  return true;
}

// What <loadvars> reads back of a value, and so all <savevars> writes of it.
constexpr size_t kSavedValueLimit = 255;

// The INI section of the running section's saved variables: its script's path in one form, so
// that "spells\.\g.txt" and "spells\g.txt" share theirs and a script cannot make a section per
// spelling.
std::string VariablesSection(Interpreter& in, const RunState& run) {
  return VariablesSectionName(in.Context().state.sections.source[static_cast<size_t>(run.section)]);
}

// Saved variables belong to a named script; an interactive run has none.
void RefuseInteractive(const RunState& run, std::string_view source) {
  if (run.section == section::kInteractive) {
    throw ErrorInfo{err::kNotInInteractiveMode, std::string(source)};
  }
}

}  // namespace

std::string VariablesSectionName(std::string_view source) {
  std::string name;
  // Text with a scheme separator is kept as written, without path cleanup.
  if (source.find("://") != std::string_view::npos) {
    name = source;
  } else {
    // Parts are split at either slash; empty parts and . are dropped and .. removes the part
    // before it, so spells/../a\.\g.txt gives a\g.txt.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= source.size()) {
      size_t end = source.find_first_of("\\/", start);
      if (end == std::string_view::npos) end = source.size();
      const std::string_view part = source.substr(start, end - start);
      // A leading .. has nothing to remove and stays, as does a .. after another one: ..\..\x is
      // kept whole.
      if (part == ".." && !parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      start = end + 1;
    }
    for (const std::string_view part : parts) {
      // Parts are rejoined with backslashes only, so a leading or doubled separator and the slash
      // style make no difference.
      if (!name.empty()) name += '\\';
      name += part;
    }
  }
  // A header ends at its first "]" and at the line's end.
  for (char& c : name) {
    // So a]b becomes a_b and stays inside its header.
    if (c == ']' || c == '\r' || c == '\n') c = '_';
  }
  return name;
}

bool Set(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const auto [number, value] = SplitAtClose(line.argument, line.source);
  // The value is stored with its surrounding blanks trimmed.
  Variable(in, args::VariableNumber(number, line.source)) = TrimBlanks(value);
  return true;
}

bool Change(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const auto [whatText, valueText] = SplitAtClose(line.argument, line.source);
  const std::string_view what = TrimBlanks(whatText);
  const std::string_view value = TrimBlanks(valueText);
  UserValues& user = in.Context().state.user;
  // Field names match regardless of case; an unknown name changes nothing and raises no error.
  if (EqualsIgnoreCase(what, "name")) {
    user.name = value;
  } else if (EqualsIgnoreCase(what, "gender")) {
    user.gender = value;
  } else if (EqualsIgnoreCase(what, "age")) {
    user.age = RoundToInt16(NumberOf(value));
  } else if (EqualsIgnoreCase(what, "trigger")) {
    user.trigger = value;
  }
  return true;
}

bool StoreKey(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  // Refused with kSessionInBackground while the session window is not visible.
  if (!in.Context().host.SessionWindowVisible()) {
    throw ErrorInfo{err::kSessionInBackground, std::string(line.source)};
  }
  return StoreInto(in, line, in.Context().state.keys.lastKey);
}

bool StoreYesNo(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  return StoreInto(in, line, in.Context().state.yesNoAnswer);
}

bool StoreText(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  return StoreInto(in, line, in.Context().state.textAnswer);
}

bool StoreVoice(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  return StoreInto(in, line, in.Context().state.voiceAnswer);
}

bool Rand(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const std::string_view text = line.argument;
  const std::string_view source = line.source;
  const size_t blank = args::FindOrEnd(text, ' ');
  const size_t comma = args::FindOrEnd(text, ',');
  const size_t close = args::FindOrEnd(text, '>');
  const double low = RoundToInt32(NumberOf(args::Between(text, blank + 1, comma, source)));
  const double high = RoundToInt32(NumberOf(args::Between(text, comma + 1, close, source)));
  std::string& variable = Variable(
      in, args::VariableNumber(args::Between(text, close + 1, text.size(), source), source));
  // For a draw r in [0, 1), low 1 and high 6 give floor(6r) + 1, one of 1 to 6.
  const double value = std::floor((high - low + 1) * in.Context().state.NextRandom()) + low;
  variable = TrimmedTextOfNumber(value);
  return true;
}

bool Calc(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const std::string_view text = line.argument;
  const size_t close = text.find('>');
  // At 0 the character before ">" is the name's own last letter, not an operator.
  if (close == std::string_view::npos || close == 0) return false;
  // The operator is the character just before the >; any other character makes the command return
  // false without changing anything.
  const char op = text[close - 1];
  if (op != '+' && op != '-' && op != '*' && op != '/') return false;
  const size_t blank = args::FindOrEnd(text, ' ');
  std::string& variable = Variable(
      in, args::VariableNumber(args::Between(text, blank + 1, close, line.source), line.source));
  // Both operands are rounded to 32 bits and widened to 64, so a sum, difference or product is
  // exact before RoundToInt32 brings it back.
  const int64_t a = RoundToInt32(NumberOf(variable));
  const int64_t b = RoundToInt32(NumberOf(text.substr(close + 1)));
  double result;
  switch (op) {
    case '+':
      result = static_cast<double>(RoundToInt32(static_cast<double>(a + b)));
      break;
    case '-':
      result = static_cast<double>(RoundToInt32(static_cast<double>(a - b)));
      break;
    case '*':
      result = static_cast<double>(RoundToInt32(static_cast<double>(a * b)));
      break;
    default:
      if (b == 0) throw ErrorInfo{err::kDivisionByZero, std::string(line.source)};
      // Division is not rounded: 7 / 2 stores 3.5.
      result = static_cast<double>(a) / static_cast<double>(b);
  }
  variable = TrimmedTextOfNumber(result);
  return true;
}

bool Abs(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const auto [number, value] = SplitAtClose(line.argument, line.source);
  std::string& variable = Variable(in, args::VariableNumber(number, line.source));
  const std::optional<double> amount = NumericValue(value);
  // Both the new amount and the variable's current text must be numeric; the variable then takes
  // the amount's magnitude, not its own.
  if (!amount || !IsNumeric(variable)) {
    throw ErrorInfo{err::kInvalidValue, std::string(line.source)};
  }
  variable = TextOfSingle(std::fabs(*amount));
  return true;
}

bool Format(Interpreter& in, RunState& /*run*/, const CommandCall& line) {
  const std::string_view text = line.argument;
  // Only the first comma ends the number, so the pattern itself may hold commas, as in #,##0.
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) throw ErrorInfo{err::kSyntax, std::string(line.source)};
  std::string& variable = Variable(in, args::VariableNumber(text.substr(0, comma), line.source));
  variable = FormatValue(variable, TrimBlanks(text.substr(comma + 1)));
  return true;
}

bool SaveVars(Interpreter& in, RunState& run, const CommandCall& line) {
  RefuseInteractive(run, line.source);
  const std::string section = VariablesSection(in, run);
  const std::string_view argument = line.argument;
  const auto& variables = in.Context().state.variables;
  // Empty variables are never written, so that an older stored value stays.
  std::vector<SettingsStore::KeyValue> values;
  const auto save = [&](int32_t number) {
    const std::string& value = variables[static_cast<size_t>(number)];
    if (!value.empty()) {
      // Keys are the decimal variable numbers, 0 to 255.
      values.push_back({std::to_string(number), Utf8Prefix(value, kSavedValueLimit)});
    }
  };
  // A blank argument saves variables 0 through 255; otherwise the argument names one variable.
  if (!TrimBlanks(argument).empty()) {
    save(args::VariableNumber(argument, line.source));
  } else {
    for (int32_t number = 0; number < 256; ++number) save(number);
  }
  // All in one write: one failure is one report, and the file never holds half a save.
  in.Context().store.WriteSettings(SettingsStore::kVariablesFile, section, values);
  return true;
}

bool LoadVars(Interpreter& in, RunState& run, const CommandCall& line) {
  RefuseInteractive(run, line.source);
  const std::string section = VariablesSection(in, run);
  const std::string argument = ToLower(TrimBlanks(line.argument));
  // A numeric argument loads only that one variable.
  const bool one = IsNumeric(argument);
  const int32_t number = one ? args::VariableNumber(argument, line.source) : 0;
  const bool replaceAll = argument == "true";
  // Apart from a number, true, false and an empty argument, any other text returns without reading
  // the file or changing a variable.
  if (!one && !replaceAll && !argument.empty() && argument != "false") return true;
  // One read of the file for every variable.
  const auto stored = in.Context().store.ReadSection(SettingsStore::kVariablesFile, section);
  const auto value = [&](int32_t n) {
    // With no stored section, every value reads as empty.
    if (!stored) return std::string();
    const auto found = stored->find(std::to_string(n));
    return found == stored->end() ? std::string() : found->second;
  };
  if (one) {
    // A single load always overwrites, with empty text when nothing is stored under that number.
    Variable(in, number) = value(number);
    return true;
  }
  for (int32_t n = 0; n < 256; ++n) {
    std::string text = value(n);
    // true replaces every variable, clearing those with nothing stored; false or no argument only
    // overwrites where the stored value is non-empty.
    if (replaceAll || !text.empty()) Variable(in, n) = std::move(text);
  }
  return true;
}

}  // namespace sylvor::commands
