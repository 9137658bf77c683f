#include "engine/awards/field_value.h"

#include <limits>

#include "engine/base/errors.h"

namespace engine {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of a one- or two-character length text, whose second character (if any) is a digit.
std::optional<long> ShortLength(std::string_view text) {
  if (text.size() == 1) {
    if (IsDigit(text[0])) return text[0] - '0';
    return std::nullopt;
  }
  if (text.size() != 2) return std::nullopt;
  const long d = text[1] - '0';
  switch (text[0]) {
    case ' ':
    case '+':
    case '$':
    case 'x':
    case 'X':
      return d;
    case '-':
      return -d;
    default:
      if (IsDigit(text[0])) return 10 * (text[0] - '0') + d;
      return std::nullopt;
  }
}

}  // namespace

FieldLength ReadFieldLength(std::string_view record, size_t tagStart, size_t tagLength) {
  const size_t at = tagStart + tagLength;
  auto charAt = [&](size_t i) { return i < record.size() ? record[i] : '\0'; };
  FieldLength result;
  size_t lengthEnd;
  if (IsDigit(charAt(at)) && IsDigit(charAt(at + 1)) && IsDigit(charAt(at + 2))) {
    lengthEnd = at;
    long n = 0;
    constexpr long kCap = std::numeric_limits<long>::max() / 10 - 10;
    while (lengthEnd < record.size() && IsDigit(record[lengthEnd])) {
      if (n < kCap) n = 10 * n + (record[lengthEnd] - '0');
      ++lengthEnd;
    }
    result.size = n;
  } else {
    const size_t width = IsDigit(charAt(at + 1)) ? 2 : 1;
    lengthEnd = at + width;
  }
  if (at < record.size()) result.text = record.substr(at, lengthEnd - at);
  if (lengthEnd - at <= 2) result.size = ShortLength(result.text);
  result.valueStart = lengthEnd + 1;
  if (result.size && charAt(lengthEnd) == ':') {
    const size_t close = record.find('>', lengthEnd);
    result.valueStart = close == std::string_view::npos ? record.size() : close + 1;
  }
  return result;
}

std::string_view FieldValueView(std::string_view record, std::string_view tag, size_t tagStart) {
  const FieldLength length = ReadFieldLength(record, tagStart, tag.size());
  if (!length.size) {
    throw AppError(Text::Of(ENGINE_TEXT("engine", "'%1' is not a valid integer value"),
                            {std::string(length.text)}));
  }
  if (*length.size <= 0 || length.valueStart >= record.size()) return {};
  return record.substr(length.valueStart, static_cast<size_t>(*length.size));
}

std::string ExtractFieldValue(std::string_view record, std::string_view tag, size_t tagStart) {
  return std::string(FieldValueView(record, tag, tagStart));
}

}  // namespace engine
