#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sylvor {

// The text of the exception being handled, for a report: its what() or "unknown exception".
// Call only inside a catch block.
std::string CurrentExceptionText();

// The last guard of an event loop: runs `deliver` and returns what it returns; an exception
// that escapes it is handed to `report` with its text, and false returned, so that one event
// that failed does not end the program and take the user's unsaved work with it.
bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& report);

// The last guard of a program's main: runs `body` and returns its exit status; an exception that
// escapes it is printed to standard error as "PROGRAM: an unexpected error stopped it: TEXT"
// after everything `body` owned was destroyed (so what waited to be saved is saved), and 70
// returned.
inline constexpr int kUnexpectedErrorStatus = 70;
int RunGuarded(std::string_view program, const std::function<int()>& body);

}  // namespace sylvor
