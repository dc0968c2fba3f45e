#pragma once

#include <string_view>

namespace sylvor {

// Message box styles and answers: the numbers every report and question of the program passes
// and compares.
namespace box {
inline constexpr int kOkOnly = 0;
inline constexpr int kYesNo = 4;
inline constexpr int kCritical = 16;
inline constexpr int kQuestion = 32;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;

inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;
}  // namespace box

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal message box and returns the answer (box::kAnswerOk, kAnswerYes, kAnswerNo).
  virtual int ShowMessage(std::string_view text, int style, std::string_view title) = 0;
};

}  // namespace sylvor
