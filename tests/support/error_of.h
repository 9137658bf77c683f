#pragma once

#include <functional>
#include <string>

#include "engine/base/errors.h"

namespace testing_support {

// The message of the error that `action` throws; "no error" when it throws none.
inline std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const engine::AppError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace testing_support
