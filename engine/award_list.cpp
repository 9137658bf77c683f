#include "engine/award_list.h"

#include <algorithm>

#include "engine/text.h"

namespace engine {

bool CaseBlindLess::operator()(std::string_view a, std::string_view b) const {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb)
      return ca < cb;
  }
  return a.size() < b.size();
}

void AwardList::Clear() {
  lines_.clear();
  index_.clear();
}

bool AwardList::Add(std::string line) {
  const bool added = lines_.insert(std::move(line)).second;
  if (added)
    index_.clear();
  return added;
}

bool AwardList::Present(std::string_view line) const {
  return lines_.find(line) != lines_.end();
}

bool AwardList::Remove(std::string_view line) {
  const auto it = lines_.find(line);
  if (it == lines_.end())
    return false;
  lines_.erase(it);
  index_.clear();
  return true;
}

const std::string& AwardList::LineAt(size_t index) const {
  if (index_.size() != lines_.size()) {
    index_.clear();
    index_.reserve(lines_.size());
    for (const auto& line : lines_)
      index_.push_back(&line);
  }
  return *index_.at(index);
}

}  // namespace engine
