#pragma once

#include "engine/base/errors.h"

namespace engine {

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
