#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// A text of at most N bytes kept in place (a longer one is cut): N + 1 bytes where a std::string
// takes 32, for the short texts a result keeps for every value (a date, a time, a band).
template <size_t N>
class ShortText {
  static_assert(N < 256);

 public:
  ShortText() = default;
  ShortText(std::string_view text) { Assign(text); }    // NOLINT: as a std::string
  ShortText(const char* text) { Assign(text); }         // NOLINT
  ShortText(const std::string& text) { Assign(text); }  // NOLINT

  operator std::string_view() const { return {bytes_, size_}; }  // NOLINT
  std::string str() const { return std::string(bytes_, size_); }
  const char* data() const { return bytes_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const ShortText& a, std::string_view b) {
    return std::string_view(a) == b;
  }
  friend bool operator==(const ShortText& a, const char* b) { return std::string_view(a) == b; }
  friend bool operator==(const ShortText& a, const ShortText& b) {
    return std::string_view(a) == std::string_view(b);
  }
  friend std::ostream& operator<<(std::ostream& out, const ShortText& text) {
    return out << std::string_view(text);
  }

 private:
  void Assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    if (size_ > 0) std::memcpy(bytes_, text.data(), size_);
  }

  char bytes_[N] = {};
  std::uint8_t size_ = 0;
};

}  // namespace engine
