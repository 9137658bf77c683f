#include "engine/awards/dxcc_entities.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr size_t kMostCodeDigits = 9;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The code of `digits` (digits only), leading zeros ignored; nothing beyond 9 digits.
std::optional<int> CodeOf(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  digits.remove_prefix(first);
  if (digits.size() > kMostCodeDigits) return std::nullopt;
  int code = 0;
  for (const char c : digits)
    code = code * 10 + (c - '0');
  return code;
}

}  // namespace

std::optional<int> ReadDxccCode(std::string_view value) {
  value = TrimmedBlanks(value);
  if (value.empty() || !std::all_of(value.begin(), value.end(), IsDigit)) return std::nullopt;
  return CodeOf(value);
}

bool IsDeletedEntity(std::string_view name) {
  constexpr std::string_view kDeleted = "(deleted)";
  return name.size() >= kDeleted.size() &&
         EqualsNoCase(name.substr(name.size() - kDeleted.size()), kDeleted);
}

DxccEntities::DxccEntities(std::span<const std::string> lines) {
  std::vector<std::string> current;
  bool first = true;
  for (std::string_view line : lines) {
    if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    first = false;
    line = TrimmedControls(line);
    const size_t end = std::find_if_not(line.begin(), line.end(), IsDigit) - line.begin();
    if (end == 0 || end == line.size() || (line[end] != ' ' && line[end] != '\t')) continue;
    const std::optional<int> code = CodeOf(line.substr(0, end));
    const std::string_view name = TrimmedBlanks(line.substr(end));
    if (!code || name.empty()) continue;
    const bool added = names_.emplace(*code, name).second;
    if (added && *code != 0 && !IsDeletedEntity(name)) current.emplace_back(name);
  }
  std::sort(current.begin(), current.end());
  current.erase(std::unique(current.begin(), current.end()), current.end());
  current_ = ReferenceList(std::move(current));
}

std::optional<std::string_view> DxccEntities::NameOf(std::string_view value) const {
  const std::optional<int> code = ReadDxccCode(value);
  if (!code) return std::nullopt;
  return NameOfCode(*code);
}

std::optional<std::string_view> DxccEntities::NameOfCode(int code) const {
  if (code == 0) return std::nullopt;
  const auto found = names_.find(code);
  if (found == names_.end()) return std::nullopt;
  return std::string_view(found->second);
}

}  // namespace engine
