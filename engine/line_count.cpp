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

constexpr size_t kBlockSize = 1 << 20;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::int64_t CountLines(const std::string& path) {
  const AppError cannotOpen("Cannot open file " + path);
  Fd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode))
    throw cannotOpen;

  auto block = std::make_unique<char[]>(kBlockSize);
  std::int64_t lineEnds = 0;
  bool afterCr = false;   // the previous byte was a CR
  bool openLine = false;  // text follows the last line end
  for (;;) {
    ssize_t n = read(fd.get(), block.get(), kBlockSize);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      throw cannotOpen;
    if (n == 0)
      break;
    const char* p = block.get();
    size_t size = static_cast<size_t>(n);
    const void* zero = std::memchr(p, 0, size);
    if (zero)
      size = static_cast<size_t>(static_cast<const char*>(zero) - p);
    if (size > 0) {
      lineEnds += std::count(p, p + size, '\r');
      // A line feed ends a line of its own unless it follows a carriage return.
      for (const char* lf = p;
           (lf = static_cast<const char*>(std::memchr(lf, '\n', size - (lf - p)))); ++lf) {
        const bool pairsWithCr = lf == p ? afterCr : lf[-1] == '\r';
        if (!pairsWithCr)
          ++lineEnds;
      }
      const char last = p[size - 1];
      afterCr = last == '\r';
      openLine = last != '\r' && last != '\n';
    }
    if (zero)
      break;
  }
  return lineEnds + (openLine ? 1 : 0);
}

}  // namespace engine
