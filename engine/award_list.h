#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Orders lines alphabetically without regard to case (a to z folded onto A to Z), then by bytes.
struct CaseBlindLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// The award list: sorted lines, unique without regard to case.
class AwardList {
 public:
  using const_iterator = std::set<std::string, CaseBlindLess>::const_iterator;

  void Clear();
  // Adds `line` at its sorted place unless a line equal to it without regard to case is present.
  bool Add(std::string line);
  bool Present(std::string_view line) const;
  // Removes the line equal to `line` without regard to case, if any.
  bool Remove(std::string_view line);
  size_t Count() const { return lines_.size(); }
  // The line at `index` in sorted order.
  const std::string& LineAt(size_t index) const;

  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }

 private:
  std::set<std::string, CaseBlindLess> lines_;
  mutable std::vector<const std::string*> index_;
};

}  // namespace engine
