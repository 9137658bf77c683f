#include "engine/line_count.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/errors.h"
#include "engine/file_system.h"
#include "engine/line_ends.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 1 << 17;

}  // namespace

std::int64_t CountLines(const std::string& path) {
  return *CountLines(path, [](size_t) { return true; });
}

std::optional<std::int64_t> CountLines(const std::string& path,
                                       const std::function<bool(size_t)>& onBlock) {
  // Any failure to open or read the file (a folder included) is the same message.
  const AppError cannotOpen("Cannot open file " + path);
  files::File file;
  try {
    file = files::OpenToRead(path);
  } catch (const IoError&) {
    throw cannotOpen;
  }
  if (file.IsFolder()) throw cannotOpen;

  auto block = std::make_unique<char[]>(kBlockSize);
  std::int64_t lineEnds = 0;
  bool afterCr = false;   // the previous byte was a CR
  bool openLine = false;  // text follows the last line end
  for (;;) {
    size_t n;
    try {
      n = file.Read(block.get(), kBlockSize);
    } catch (const IoError&) {
      throw cannotOpen;
    }
    if (n == 0) break;
    if (!onBlock(n)) return std::nullopt;
    const char* p = block.get();
    size_t size = n;
    const void* zero = std::memchr(p, 0, size);
    if (zero) size = static_cast<size_t>(static_cast<const char*>(zero) - p);
    if (size > 0) {
      lineEnds += CountLineEnds(p, size, afterCr);
      const char last = p[size - 1];
      afterCr = last == '\r';
      openLine = last != '\r' && last != '\n';
    }
    if (zero) break;
  }
  return lineEnds + (openLine ? 1 : 0);
}

}  // namespace engine
