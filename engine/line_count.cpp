#include "engine/line_count.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/errors.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 1 << 17;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// The line ends in `p`: every CR, and every LF that does not follow a CR (`afterCr` tells
// whether the byte before the block was one). One plain loop, so that it vectorises; built
// for AVX2 too where the compiler can choose the version at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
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
  const AppError cannotOpen("Cannot open file " + path);
  Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) throw cannotOpen;

  auto block = std::make_unique<char[]>(kBlockSize);
  std::int64_t lineEnds = 0;
  bool afterCr = false;   // the previous byte was a CR
  bool openLine = false;  // text follows the last line end
  for (;;) {
    ssize_t n = read(fd.get(), block.get(), kBlockSize);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw cannotOpen;
    if (n == 0) break;
    if (!onBlock(static_cast<size_t>(n))) return std::nullopt;
    const char* p = block.get();
    size_t size = static_cast<size_t>(n);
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
