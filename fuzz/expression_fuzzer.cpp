// Expressions, substitution, number conversions, value formats and speech tags on any text.
// The first byte picks the options, the rest is the text; a "\n" separates a format's value
// from its pattern.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ErrorInfo.h"
#include "base/Numbers.h"
#include "engine/EngineState.h"
#include "engine/Expressions.h"
#include "engine/SpeechTags.h"
#include "engine/ValueFormat.h"

namespace {

template <typename Step>
void Guarded(Step step) {
  try {
    step();
  } catch (const sylvor::ErrorInfo&) {
    // Script errors are the expected outcome of bad input.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  sylvor::EngineState state;
  state.variables[1] = text.substr(0, text.size() / 2);
  state.variables[2] = "%1%(1 + 2)%2%";
  Guarded([&] { sylvor::EvaluateExpression(text, (options & 1) != 0, state); });
  Guarded([&] {
    std::string line = text;
    sylvor::SubstituteVariables(line, state.variables);
    sylvor::SubstituteExpressions(line, state);
  });
  Guarded([&] {
    sylvor::IsNumeric(text);
    sylvor::TextOfNumber(sylvor::NumberOf(text));
  });
  const size_t newline = text.find('\n');
  if (newline != std::string::npos) {
    Guarded([&] { sylvor::FormatValue(text.substr(0, newline), text.substr(newline + 1)); });
  }
  const sylvor::VoiceValues voice{75, 100, 32767};
  Guarded([&] {
    const std::string tracked = sylvor::ProcessSpeechTags(text, false, true, voice);
    sylvor::ProcessSpeechTags(tracked, true, false, voice);
  });
  return 0;
}
