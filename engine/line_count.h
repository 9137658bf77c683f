#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Counts the lines of a file for the progress bar: lines end at CR, LF or CR LF, a zero byte ends
// the text, a last line without a line end counts. Reads the file in blocks. Throws AppError
// "Cannot open file <path>" when the file can't be opened or read (a folder included).
std::int64_t CountLines(const std::string& path);
// The same, calling `onBlock` with the size of every block read, and with 0 every few
// milliseconds while it waits for the second half with nothing read; when it returns false the
// count stops at once and gives no result. A file of `splitFrom` bytes or more is counted in two
// halves at once, the second on a thread of its own (tests make the size small).
inline constexpr std::int64_t kSplitCountFrom = std::int64_t{16} << 20;
std::optional<std::int64_t> CountLines(const std::string& path,
                                       const std::function<bool(size_t)>& onBlock,
                                       std::int64_t splitFrom = kSplitCountFrom);

}  // namespace engine
