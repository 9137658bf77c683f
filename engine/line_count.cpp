#include "engine/line_count.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/errors.h"
#include "engine/file_system.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 1 << 17;

// The line ends in `p`: every CR, and every LF that does not follow a CR (`afterCr` tells
// whether the byte before the block was one). One plain loop, so that it vectorises; built
// for AVX2 too where the compiler can choose the version at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
__attribute__((target_clones("avx2", "default")))
#endif
std::int64_t
CountLineEnds(const char* p, size_t size, bool afterCr) {
  std::int64_t ends = p[0] == '\r' || (p[0] == '\n' && !afterCr);
  // Counted in runs of 128 bytes into a byte-wide counter, which vectorises well.
  for (size_t i = 1; i < size;) {
    const size_t stop = std::min(size, i + 128);
    unsigned char run = 0;
    for (; i < stop; ++i)
      run += (p[i] == '\r') | ((p[i] == '\n') & (p[i - 1] != '\r'));
    ends += run;
  }
  return ends;
}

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
