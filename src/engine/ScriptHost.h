#pragma once

#include <string>

namespace sylvor {

// What the script engine asks of the session window and of the program around it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Shows a <chant> text and returns when it has been shown (or the session is stopping).
  virtual void ShowText(const std::string& text) = 0;
  // Ends the program (the main window closes for good).
  virtual void ExitProgram() = 0;
  virtual bool SessionWindowVisible() = 0;
  virtual void HideSessionWindow() = 0;
};

}  // namespace sylvor
