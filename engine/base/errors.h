#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/user_text.h"

namespace engine {

// An error that stops the command in progress; its message is shown to the user, translated by
// the window (what() holds it in English).
class AppError : public std::runtime_error {
 public:
  explicit AppError(const Text& text) : std::runtime_error(English(text)), text_(text) {}
  explicit AppError(const std::string& text) : AppError(Text(text)) {}
  explicit AppError(const char* text) : AppError(Text(text)) {}

  const Text& text() const { return text_; }

 private:
  Text text_;
};

}  // namespace engine
