#pragma once

#include <string_view>

#include "engine/CommandTable.h"
#include "engine/Interpreter.h"

// The handlers of the script commands, by the area they belong to. Each gets the text after its
// name and the source of its errors from the command table.
namespace sylvor::commands {

// Interpreter commands.
bool Chant(Interpreter& in, RunState& run, const CommandLine& line);
bool End(Interpreter& in, RunState& run, const CommandLine& line);
bool Stop(Interpreter& in, RunState& run, const CommandLine& line);
bool Exit(Interpreter& in, RunState& run, const CommandLine& line);

// Variables.
bool Set(Interpreter& in, RunState& run, const CommandLine& line);
bool Change(Interpreter& in, RunState& run, const CommandLine& line);
bool StoreKey(Interpreter& in, RunState& run, const CommandLine& line);
bool StoreYesNo(Interpreter& in, RunState& run, const CommandLine& line);
bool StoreText(Interpreter& in, RunState& run, const CommandLine& line);
bool StoreVoice(Interpreter& in, RunState& run, const CommandLine& line);
bool Rand(Interpreter& in, RunState& run, const CommandLine& line);
bool Calc(Interpreter& in, RunState& run, const CommandLine& line);
bool Abs(Interpreter& in, RunState& run, const CommandLine& line);
bool Format(Interpreter& in, RunState& run, const CommandLine& line);
bool SaveVars(Interpreter& in, RunState& run, const CommandLine& line);
bool LoadVars(Interpreter& in, RunState& run, const CommandLine& line);

// Jumps, runs, loads and pauses.
bool Goto(Interpreter& in, RunState& run, const CommandLine& line);
bool GotoLabel(Interpreter& in, RunState& run, const CommandLine& line);
bool Run(Interpreter& in, RunState& run, const CommandLine& line);
bool Call(Interpreter& in, RunState& run, const CommandLine& line);
bool Load(Interpreter& in, RunState& run, const CommandLine& line);
bool LoadRun(Interpreter& in, RunState& run, const CommandLine& line);
bool LoadCall(Interpreter& in, RunState& run, const CommandLine& line);
bool Pause(Interpreter& in, RunState& run, const CommandLine& line);

// IF forms.
bool NestedIfCheck(Interpreter& in, RunState& run, const CommandLine& line);
bool If(Interpreter& in, RunState& run, const CommandLine& line);
bool IfKeyPressed(Interpreter& in, RunState& run, const CommandLine& line);
bool IfSpeech(Interpreter& in, RunState& run, const CommandLine& line);
bool IfSpeechRec(Interpreter& in, RunState& run, const CommandLine& line);
bool IfOldForm(Interpreter& in, RunState& run, const CommandLine& line);

// Keyboard and answers.
bool KeyBuffer(Interpreter& in, RunState& run, const CommandLine& line);
bool GetKey(Interpreter& in, RunState& run, const CommandLine& line);
bool WatchKey(Interpreter& in, RunState& run, const CommandLine& line);
bool YesNo(Interpreter& in, RunState& run, const CommandLine& line);
bool GetText(Interpreter& in, RunState& run, const CommandLine& line);
bool VoiceBuffer(Interpreter& in, RunState& run, const CommandLine& line);

// Audio and video.
bool BackFile(Interpreter& in, RunState& run, const CommandLine& line);
bool BackVol(Interpreter& in, RunState& run, const CommandLine& line);
bool BackBal(Interpreter& in, RunState& run, const CommandLine& line);
bool BackRate(Interpreter& in, RunState& run, const CommandLine& line);
bool AudRate(Interpreter& in, RunState& run, const CommandLine& line);
bool BackStat(Interpreter& in, RunState& run, const CommandLine& line);
bool CustFile(Interpreter& in, RunState& run, const CommandLine& line);
bool CustVol(Interpreter& in, RunState& run, const CommandLine& line);
bool CustBal(Interpreter& in, RunState& run, const CommandLine& line);
bool CustRate(Interpreter& in, RunState& run, const CommandLine& line);
bool CustStat(Interpreter& in, RunState& run, const CommandLine& line);
bool VidFile(Interpreter& in, RunState& run, const CommandLine& line);
bool VidVol(Interpreter& in, RunState& run, const CommandLine& line);
bool VidBal(Interpreter& in, RunState& run, const CommandLine& line);
bool VidRate(Interpreter& in, RunState& run, const CommandLine& line);
bool VidStat(Interpreter& in, RunState& run, const CommandLine& line);
bool VidZoom(Interpreter& in, RunState& run, const CommandLine& line);
bool VisZoom(Interpreter& in, RunState& run, const CommandLine& line);
bool Sound(Interpreter& in, RunState& run, const CommandLine& line);

// Character, subliminals, flashers, pictures, beeps and brainwaves.
bool CharH(Interpreter& in, RunState& run, const CommandLine& line);
bool CharV(Interpreter& in, RunState& run, const CommandLine& line);
bool CharZoom(Interpreter& in, RunState& run, const CommandLine& line);
bool CharCenter(Interpreter& in, RunState& run, const CommandLine& line);
bool Anim(Interpreter& in, RunState& run, const CommandLine& line);
bool SubOn(Interpreter& in, RunState& run, const CommandLine& line);
bool SubOff(Interpreter& in, RunState& run, const CommandLine& line);
bool SubTime(Interpreter& in, RunState& run, const CommandLine& line);
bool SubCycles(Interpreter& in, RunState& run, const CommandLine& line);
bool SubDuration(Interpreter& in, RunState& run, const CommandLine& line);
bool Flashers(Interpreter& in, RunState& run, const CommandLine& line);
bool FlasherShape(Interpreter& in, RunState& run, const CommandLine& line);
bool ShowImage(Interpreter& in, RunState& run, const CommandLine& line);
bool Beep(Interpreter& in, RunState& run, const CommandLine& line);
bool Print(Interpreter& in, RunState& run, const CommandLine& line);
bool ToneVol(Interpreter& in, RunState& run, const CommandLine& line);
bool MaskVol(Interpreter& in, RunState& run, const CommandLine& line);
bool ToneFreq(Interpreter& in, RunState& run, const CommandLine& line);
bool ToneType(Interpreter& in, RunState& run, const CommandLine& line);

}  // namespace sylvor::commands
