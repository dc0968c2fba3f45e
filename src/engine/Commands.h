/*
 * Declares the command handlers that the command table points to. They all share the
 * CommandHandler signature, so DispatchCommand can call them through plain function pointers in
 * table order. Parameters come from line.argument, and errors are thrown as ErrorInfo carrying
 * line.source. Returning false passes the line on to later names: GotoLabel does so for an unknown
 * label, Run for its own section, and Load for text starting with "vars". Handlers that end the
 * current run set run.ended, and runs of other sections go through Interpreter::RunNested.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/CommandTable.h"
#include "engine/Interpreter.h"

// The handlers of the script commands, by the area they belong to. Each gets the text after its
// name and the source of its errors from the command table.
namespace sylvor::commands {

// Interpreter commands.
bool Chant(Interpreter& in, RunState& run, const CommandCall& line);
// End, Stop and Exit refuse any argument through args::RequireNone and set run.ended. Stop also
// sets stopRequested, which Beep's wait checks. Exit calls RequestQuit, whose stop ClearStop
// keeps, and then asks the host to close the program.
bool End(Interpreter& in, RunState& run, const CommandCall& line);
bool Stop(Interpreter& in, RunState& run, const CommandCall& line);
bool Exit(Interpreter& in, RunState& run, const CommandCall& line);

// Variables.
bool Set(Interpreter& in, RunState& run, const CommandCall& line);
bool Change(Interpreter& in, RunState& run, const CommandCall& line);
bool StoreKey(Interpreter& in, RunState& run, const CommandCall& line);
bool StoreYesNo(Interpreter& in, RunState& run, const CommandCall& line);
bool StoreText(Interpreter& in, RunState& run, const CommandCall& line);
bool StoreVoice(Interpreter& in, RunState& run, const CommandCall& line);
bool Rand(Interpreter& in, RunState& run, const CommandCall& line);
bool Calc(Interpreter& in, RunState& run, const CommandCall& line);
bool Abs(Interpreter& in, RunState& run, const CommandCall& line);
bool Format(Interpreter& in, RunState& run, const CommandCall& line);
bool SaveVars(Interpreter& in, RunState& run, const CommandCall& line);
bool LoadVars(Interpreter& in, RunState& run, const CommandCall& line);
// The vars.ini section of a script's source name: its path with "." and ".." parts resolved and
// "\" between parts, and no character that would end an INI header.
std::string VariablesSectionName(std::string_view source);

// Jumps, runs, loads and pauses.
bool Goto(Interpreter& in, RunState& run, const CommandCall& line);
// Returns false when FindLabel gives 0 for the trimmed name, so later table names get the line;
// otherwise the run goes on at the line after the label.
bool GotoLabel(Interpreter& in, RunState& run, const CommandCall& line);
// Reads "S[,L]"; the subliminal section raises kInvalidSection, and the running section returns
// false. Any other section runs nested from L, and the current run ends once that returns.
bool Run(Interpreter& in, RunState& run, const CommandCall& line);
// Like Run, but the running section is not refused and the current run goes on afterwards.
bool Call(Interpreter& in, RunState& run, const CommandCall& line);
// A load into the running section does nothing. A file outside the user's folders raises
// kPermissionDenied before LoadSection is called, and only a kMissing result raises kFileNotFound.
bool Load(Interpreter& in, RunState& run, const CommandCall& line);
// Takes "S>name[,L]" and raises kFileNotFound for any load result but kLoaded, where Load refuses
// only kMissing.
bool LoadRun(Interpreter& in, RunState& run, const CommandCall& line);
// Counts nesting in sections.callDepth and refuses at kMaxCallDepth; the count is taken back when
// the load fails or RunNested throws.
bool LoadCall(Interpreter& in, RunState& run, const CommandCall& line);
// A rounded argument below 1 raises kInvalidValue. The pause clears pollingWatchedKey, handing its
// old value to AwaitUser.
bool Pause(Interpreter& in, RunState& run, const CommandCall& line);

// IF forms.
bool NestedIfCheck(Interpreter& in, RunState& run, const CommandCall& line);
bool If(Interpreter& in, RunState& run, const CommandCall& line);
bool IfKeyPressed(Interpreter& in, RunState& run, const CommandCall& line);
bool IfSpeech(Interpreter& in, RunState& run, const CommandCall& line);
bool IfSpeechRec(Interpreter& in, RunState& run, const CommandCall& line);
bool IfOldForm(Interpreter& in, RunState& run, const CommandCall& line);

// Keyboard and answers.
bool KeyBuffer(Interpreter& in, RunState& run, const CommandCall& line);
bool GetKey(Interpreter& in, RunState& run, const CommandCall& line);
bool WatchKey(Interpreter& in, RunState& run, const CommandCall& line);
bool YesNo(Interpreter& in, RunState& run, const CommandCall& line);
bool GetText(Interpreter& in, RunState& run, const CommandCall& line);
bool VoiceBuffer(Interpreter& in, RunState& run, const CommandCall& line);

// Audio and video.
bool BackFile(Interpreter& in, RunState& run, const CommandCall& line);
bool BackVol(Interpreter& in, RunState& run, const CommandCall& line);
bool BackBal(Interpreter& in, RunState& run, const CommandCall& line);
bool BackRate(Interpreter& in, RunState& run, const CommandCall& line);
bool AudRate(Interpreter& in, RunState& run, const CommandCall& line);
bool BackStat(Interpreter& in, RunState& run, const CommandCall& line);
bool CustFile(Interpreter& in, RunState& run, const CommandCall& line);
bool CustVol(Interpreter& in, RunState& run, const CommandCall& line);
bool CustBal(Interpreter& in, RunState& run, const CommandCall& line);
bool CustRate(Interpreter& in, RunState& run, const CommandCall& line);
bool CustStat(Interpreter& in, RunState& run, const CommandCall& line);
bool VidFile(Interpreter& in, RunState& run, const CommandCall& line);
bool VidVol(Interpreter& in, RunState& run, const CommandCall& line);
bool VidBal(Interpreter& in, RunState& run, const CommandCall& line);
bool VidRate(Interpreter& in, RunState& run, const CommandCall& line);
bool VidStat(Interpreter& in, RunState& run, const CommandCall& line);
bool VidZoom(Interpreter& in, RunState& run, const CommandCall& line);
bool VisZoom(Interpreter& in, RunState& run, const CommandCall& line);
bool Sound(Interpreter& in, RunState& run, const CommandCall& line);

// Character, subliminals, flashers, pictures, beeps and brainwaves.
bool CharH(Interpreter& in, RunState& run, const CommandCall& line);
bool CharV(Interpreter& in, RunState& run, const CommandCall& line);
bool CharZoom(Interpreter& in, RunState& run, const CommandCall& line);
bool CharCenter(Interpreter& in, RunState& run, const CommandCall& line);
bool Anim(Interpreter& in, RunState& run, const CommandCall& line);
bool SubOn(Interpreter& in, RunState& run, const CommandCall& line);
bool SubOff(Interpreter& in, RunState& run, const CommandCall& line);
bool SubTime(Interpreter& in, RunState& run, const CommandCall& line);
bool SubCycles(Interpreter& in, RunState& run, const CommandCall& line);
bool SubDuration(Interpreter& in, RunState& run, const CommandCall& line);
bool Flashers(Interpreter& in, RunState& run, const CommandCall& line);
bool FlasherShape(Interpreter& in, RunState& run, const CommandCall& line);
bool ShowImage(Interpreter& in, RunState& run, const CommandCall& line);
bool Beep(Interpreter& in, RunState& run, const CommandCall& line);
bool Print(Interpreter& in, RunState& run, const CommandCall& line);
bool ToneVol(Interpreter& in, RunState& run, const CommandCall& line);
bool MaskVol(Interpreter& in, RunState& run, const CommandCall& line);
bool ToneFreq(Interpreter& in, RunState& run, const CommandCall& line);
bool ToneType(Interpreter& in, RunState& run, const CommandCall& line);

}  // namespace sylvor::commands
