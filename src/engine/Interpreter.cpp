#include "engine/Interpreter.h"

#include <algorithm>
#include <new>

#include "base/TextUtil.h"
#include "engine/CommandTable.h"
#include "engine/Expressions.h"
#include "engine/SpeechTags.h"

namespace sylvor {

void Interpreter::StartRun(RunState& run, int32_t startLine) {
  const Configuration& config = ctx_.config;
  if (config.Checked(Setting::chkEnableChar)) {
    // The character's size is read as the base of <charzoom>; no character is ever loaded.
    throw ErrorInfo{err::kObjectNotSet, "Script Processor"};
  }
  if (startLine > 0) --startLine;
  run.line = startLine;
  run.ifAnchor = 0;
  ctx_.state.Reseed(ctx_.loop.TickCount());
  run.voice = {config.Value(Setting::sliderVoicePitch), config.Value(Setting::sliderVoiceSpeed),
               config.Value(Setting::sliderVoiceVolume)};
}

void Interpreter::RunSection(int32_t section, int32_t startLine) {
  EngineState& state = ctx_.state;
  SectionTables& tables = state.sections;
  RunState run;
  run.section = section;
  if (section != section::kSubliminals) {
    try {
      StartRun(run, startLine);
    } catch (const ErrorInfo&) {
      // The remaining start steps are skipped; the run begins at line 1.
    }
    std::string work;
    while (!run.ended) {
      // Pending events run between lines, so Escape ends even a loop that never waits.
      ctx_.loop.PumpEventsIfDue();
      if (state.stopRequested) break;
      if (ctx_.config.Checked(Setting::optSessionBackground) ||
          ctx_.config.Checked(Setting::optSessionSubliminal)) {
        ctx_.host.HideSessionWindow();
      }
      ++run.line;
      // IF bookkeeping: an IF that held governs the two lines below it.
      if (run.ifAnchor > 0 && (run.line >= run.ifAnchor + 2 || run.line < run.ifAnchor)) {
        if (run.line == run.ifAnchor + 2) run.line = run.ifAnchor + 3;
        run.ifAnchor = 0;
      }
      // Read at every line: a nested run may load new lines into this section.
      if (run.line > tables.LineCount(section)) break;
      try {
        if (run.line < 0) throw ErrorInfo{err::kSubscriptOutOfRange, "Script Processor"};
        if (lineObserver_) lineObserver_(run);
        const ParsedLine& parsed = parsedLines_.Get(tables, section, run.line);
        if (parsed.length == 0) continue;  // its text is not even looked at
        work.assign(tables.Line(section, run.line).substr(parsed.start, parsed.length));
        if (parsed.Substitutes()) Substitute(run, work, parsed);
        // A copy: the command may load new lines into this section while it runs.
        const DispatchPlan plan = parsed.plan;
        DispatchCommand(*this, run, work, plan);
      } catch (const ErrorInfo& error) {
        if (lineErrorObserver_) lineErrorObserver_(run, error);
      } catch (const std::bad_alloc&) {
        if (lineErrorObserver_) {
          lineErrorObserver_(run, ErrorInfo{err::kOutOfMemory, "Script Processor"});
        }
      }
    }
  }
  // A stop inside an interactive run ends only that run.
  if (section == section::kInteractive) state.ClearStop();
  // Only the end of a called script returns to its caller's column of the call table.
  if (section == section::kCalled) tables.callDepth = std::max(0, tables.callDepth - 1);
}

void Interpreter::RunNested(int32_t section, int32_t startLine, std::string_view source) {
  if (nestedRuns_ >= kMaxNestedRuns) throw ErrorInfo{err::kRecursionLimit, std::string(source)};
  ++nestedRuns_;
  struct Leave {
    int32_t& depth;
    ~Leave() { --depth; }
  } leave{nestedRuns_};
  RunSection(section, startLine);
}

void Interpreter::Substitute(RunState& run, std::string& text, const ParsedLine& parsed) {
  // Each step looks for its marks in the text as the steps before left it; marks that the line
  // did not hold can only come from what an earlier step put in.
  const bool tags = parsed.speechTags;
  if (tags) text = ProcessSpeechTags(text, false, true, run.voice);
  bool percent = parsed.percent || tags;
  bool version = parsed.version || tags;
  bool bracket = parsed.bracket || tags;
  if (parsed.name || tags) {
    const std::string& name = ctx_.state.user.name;
    ReplaceAll(text, "<name>", name);
    if (name.find('%') != std::string::npos) percent = version = true;
    bracket = bracket || name.find('(') != std::string::npos;
  }
  if (percent) {
    if (version) ReplaceAll(text, "%versionbuild%", std::to_string(kVersionRevision));
    SubstituteVariables(text, ctx_.state.variables);
    bracket = true;  // a variable's text may hold one
  }
  if (bracket && text.find('(') != std::string::npos) SubstituteExpressions(text, ctx_.state);
}

}  // namespace sylvor
