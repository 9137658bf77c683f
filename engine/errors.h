#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error that stops the command in progress; its message is shown to the user as it stands.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed file operation, carrying the system's error number.
class IoError : public AppError {
 public:
  explicit IoError(int errnum);
  int code() const { return code_; }

 private:
  int code_;
};

// The user's text for a system error number: "File not found", "Invalid filename",
// "Too many open files", "File access denied" or "I/O error <n>".
std::string IoErrorText(int errnum);

// The error to report for a failed open of `path`: a missing file in an existing folder is
// "not found", a missing folder on the way is an invalid name.
[[noreturn]] void ThrowOpenError(int errnum, const std::string& path);

}  // namespace engine
