#pragma once

#include <cstdint>
#include <string>

namespace sylvor {

// A numbered failure with the place it came from ("Script Processor - Goto", "Script Loader").
// Script commands throw it; the interpreter catches it per line.
struct ErrorInfo {
  int32_t number = 0;
  std::string source;
};

// Error numbers the program raises, with the texts of ErrorMessageText.
namespace err {
inline constexpr int32_t kInvalidArgument = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kDivisionByZero = 11;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kPermissionDenied = 70;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kObjectUnloaded = 364;
inline constexpr int32_t kInvalidPropertyValue = 380;
inline constexpr int32_t kInvalidPicture = 481;
inline constexpr int32_t kSyntax = 1000;
inline constexpr int32_t kInvalidSection = 1001;
inline constexpr int32_t kInvalidVariable = 1002;
inline constexpr int32_t kNotInInteractiveMode = 1003;
inline constexpr int32_t kNestedIf = 1004;
inline constexpr int32_t kNonNumericVariable = 1005;
inline constexpr int32_t kInvalidValue = 1006;
inline constexpr int32_t kSessionInBackground = 1007;
inline constexpr int32_t kCharacterDisabled = 1008;
inline constexpr int32_t kVideoDisabled = 1009;
inline constexpr int32_t kCustomVisualsDisabled = 1010;
inline constexpr int32_t kBackgroundAudioDisabled = 1011;
inline constexpr int32_t kCustomAudioDisabled = 1012;
inline constexpr int32_t kBrainwavesDisabled = 1013;
inline constexpr int32_t kRecursionLimit = 1014;
}  // namespace err

// The text for an error number: the program's own table for 1000 to 1014, the platform's
// standard wording for the others.
std::string ErrorMessageText(int32_t number);

}  // namespace sylvor
