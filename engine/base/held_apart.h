#pragma once

#include <memory>
#include <optional>

namespace engine {

// A value held apart on the heap, or none: the size of a pointer where most have none (as a
// std::optional of a large value is not). Copied whole; read as a std::optional is.
template <typename T>
class HeldApart {
 public:
  HeldApart() = default;
  HeldApart(const T& value) : value_(std::make_unique<T>(value)) {}        // NOLINT: as optional
  HeldApart(T&& value) : value_(std::make_unique<T>(std::move(value))) {}  // NOLINT
  HeldApart(const std::optional<T>& value)                                 // NOLINT
      : value_(value ? std::make_unique<T>(*value) : nullptr) {}
  HeldApart(const HeldApart& other) : value_(Copy(other)) {}
  HeldApart(HeldApart&&) noexcept = default;
  HeldApart& operator=(const HeldApart& other) {
    if (this != &other) value_ = Copy(other);
    return *this;
  }
  HeldApart& operator=(HeldApart&&) noexcept = default;

  bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }
  void reset() { value_.reset(); }

 private:
  static std::unique_ptr<T> Copy(const HeldApart& other) {
    return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
  }
  std::unique_ptr<T> value_;
};

}  // namespace engine
