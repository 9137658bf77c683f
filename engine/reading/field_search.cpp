/*
 * Searches a byte range of a file for an opening tag, reading into one buffer whose tail is
 * carried to the front for the next read. It compares bytes without parsing, so a match inside a
 * value counts too.
 */
#include "engine/reading/field_search.h"

#include <algorithm>
#include <vector>

#include "engine/base/text.h"

namespace engine {
namespace {

// Keeps a longer name from passing for a shorter one: for "band", "<BAND:" matches and "<BAND_RX:"
// does not.
bool EndsAName(char c) {
  return c == ':' || c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::optional<bool> HoldsField(files::File& file, std::int64_t from, std::int64_t to,
                               std::string_view lowerName,
                               const std::function<bool(size_t bytes)>& keepGoing,
                               size_t blockSize) {
  // "<", the name and the byte after it: a block keeps the last bytes of the one before, so
  // that a mark across two blocks is seen whole.
  const size_t mark = lowerName.size() + 2;
  // Leaves room to read behind the carried bytes: "call" gives a mark of 6, so at most 5 are kept
  // in at least 12.
  blockSize = std::max(blockSize, 2 * mark);
  std::vector<char> block(blockSize);
  size_t kept = 0;
  for (std::int64_t at = from; at < to;) {
    const size_t want = static_cast<size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(blockSize - kept), to - at));
    const size_t got = file.ReadAt(block.data() + kept, want, at);
    if (got == 0) break;
    at += static_cast<std::int64_t>(got);
    const std::string_view text(block.data(), kept + got);
    for (size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
      if (text.size() - lt < mark) break;
      if (EqualsNoCase(text.substr(lt + 1, lowerName.size()), lowerName) &&
          EndsAName(text[lt + 1 + lowerName.size()]))
        return true;
    }
    // One byte short of a mark: enough to complete a split one, too few to repeat a comparison.
    kept = std::min(text.size(), mark - 1);
    std::copy(text.end() - static_cast<std::ptrdiff_t>(kept), text.end(), block.begin());
    if (keepGoing && !keepGoing(got)) return std::nullopt;
  }
  return false;
}

}  // namespace engine
