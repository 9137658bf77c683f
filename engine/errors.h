#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error that stops the command in progress; its message is shown to the user as it stands.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed file operation, carrying the system's error number (errno on POSIX systems,
// GetLastError() on Windows); its message is that number's text (files::ErrorText).
class IoError : public AppError {
 public:
  explicit IoError(int errnum);
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace engine
