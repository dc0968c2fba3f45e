#pragma once

#include <string_view>

#include "engine/Interpreter.h"

// The handlers of the script commands, by the area they belong to.
namespace sylvor::commands {

// Interpreter commands.
bool Chant(Interpreter& in, RunState& run, std::string_view text);
bool End(Interpreter& in, RunState& run, std::string_view text);
bool Stop(Interpreter& in, RunState& run, std::string_view text);
bool Exit(Interpreter& in, RunState& run, std::string_view text);

// Variables.
bool Set(Interpreter& in, RunState& run, std::string_view text);
bool Change(Interpreter& in, RunState& run, std::string_view text);
bool StoreKey(Interpreter& in, RunState& run, std::string_view text);
bool StoreYesNo(Interpreter& in, RunState& run, std::string_view text);
bool StoreText(Interpreter& in, RunState& run, std::string_view text);
bool StoreVoice(Interpreter& in, RunState& run, std::string_view text);
bool Rand(Interpreter& in, RunState& run, std::string_view text);
bool Calc(Interpreter& in, RunState& run, std::string_view text);
bool Abs(Interpreter& in, RunState& run, std::string_view text);
bool Format(Interpreter& in, RunState& run, std::string_view text);
bool SaveVars(Interpreter& in, RunState& run, std::string_view text);
bool LoadVars(Interpreter& in, RunState& run, std::string_view text);

// Jumps, runs, loads and pauses.
bool Goto(Interpreter& in, RunState& run, std::string_view text);
bool GotoLabel(Interpreter& in, RunState& run, std::string_view text);
bool Run(Interpreter& in, RunState& run, std::string_view text);
bool Call(Interpreter& in, RunState& run, std::string_view text);
bool Load(Interpreter& in, RunState& run, std::string_view text);
bool LoadRun(Interpreter& in, RunState& run, std::string_view text);
bool LoadCall(Interpreter& in, RunState& run, std::string_view text);
bool Pause(Interpreter& in, RunState& run, std::string_view text);

// IF forms.
bool NestedIfCheck(Interpreter& in, RunState& run, std::string_view text);
bool If(Interpreter& in, RunState& run, std::string_view text);
bool IfKeyPressed(Interpreter& in, RunState& run, std::string_view text);
bool IfSpeech(Interpreter& in, RunState& run, std::string_view text);
bool IfSpeechRec(Interpreter& in, RunState& run, std::string_view text);
bool IfOldForm(Interpreter& in, RunState& run, std::string_view text);

// Keyboard and answers.
bool KeyBuffer(Interpreter& in, RunState& run, std::string_view text);
bool GetKey(Interpreter& in, RunState& run, std::string_view text);
bool WatchKey(Interpreter& in, RunState& run, std::string_view text);
bool YesNo(Interpreter& in, RunState& run, std::string_view text);
bool GetText(Interpreter& in, RunState& run, std::string_view text);
bool VoiceBuffer(Interpreter& in, RunState& run, std::string_view text);

// Audio and video.
bool BackFile(Interpreter& in, RunState& run, std::string_view text);
bool BackVol(Interpreter& in, RunState& run, std::string_view text);
bool BackBal(Interpreter& in, RunState& run, std::string_view text);
bool BackRate(Interpreter& in, RunState& run, std::string_view text);
bool AudRate(Interpreter& in, RunState& run, std::string_view text);
bool BackStat(Interpreter& in, RunState& run, std::string_view text);
bool CustFile(Interpreter& in, RunState& run, std::string_view text);
bool CustVol(Interpreter& in, RunState& run, std::string_view text);
bool CustBal(Interpreter& in, RunState& run, std::string_view text);
bool CustRate(Interpreter& in, RunState& run, std::string_view text);
bool CustStat(Interpreter& in, RunState& run, std::string_view text);
bool VidFile(Interpreter& in, RunState& run, std::string_view text);
bool VidVol(Interpreter& in, RunState& run, std::string_view text);
bool VidBal(Interpreter& in, RunState& run, std::string_view text);
bool VidRate(Interpreter& in, RunState& run, std::string_view text);
bool VidStat(Interpreter& in, RunState& run, std::string_view text);
bool VidZoom(Interpreter& in, RunState& run, std::string_view text);
bool VisZoom(Interpreter& in, RunState& run, std::string_view text);
bool Sound(Interpreter& in, RunState& run, std::string_view text);

// Character, subliminals, flashers, pictures, beeps and brainwaves.
bool CharH(Interpreter& in, RunState& run, std::string_view text);
bool CharV(Interpreter& in, RunState& run, std::string_view text);
bool CharZoom(Interpreter& in, RunState& run, std::string_view text);
bool CharCenter(Interpreter& in, RunState& run, std::string_view text);
bool Anim(Interpreter& in, RunState& run, std::string_view text);
bool SubOn(Interpreter& in, RunState& run, std::string_view text);
bool SubOff(Interpreter& in, RunState& run, std::string_view text);
bool SubTime(Interpreter& in, RunState& run, std::string_view text);
bool SubCycles(Interpreter& in, RunState& run, std::string_view text);
bool SubDuration(Interpreter& in, RunState& run, std::string_view text);
bool Flashers(Interpreter& in, RunState& run, std::string_view text);
bool FlasherShape(Interpreter& in, RunState& run, std::string_view text);
bool ShowImage(Interpreter& in, RunState& run, std::string_view text);
bool Beep(Interpreter& in, RunState& run, std::string_view text);
bool Print(Interpreter& in, RunState& run, std::string_view text);
bool ToneVol(Interpreter& in, RunState& run, std::string_view text);
bool MaskVol(Interpreter& in, RunState& run, std::string_view text);
bool ToneFreq(Interpreter& in, RunState& run, std::string_view text);
bool ToneType(Interpreter& in, RunState& run, std::string_view text);

}  // namespace sylvor::commands
