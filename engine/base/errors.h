#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error that stops the command in progress; its message is shown to the user as it stands.
class AppError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
