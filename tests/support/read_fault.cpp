#include "support/read_fault.h"

#include <sys/types.h>

#include <atomic>
#include <cerrno>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t size);
extern "C" ssize_t __real_pread(int fd, void* buffer, size_t size, off_t offset);

namespace {
std::atomic<int> goodReadsLeft = -1;  // -1: no fault (reads may come from a second thread)
std::atomic<size_t> mostPerRead = 0;  // 0: as many bytes as asked
std::atomic<size_t> bytesRead = 0;

// Whether a read may go on (two workers may read at once); false with errno set when it fails.
bool ReadGoesOn() {
  int left = goodReadsLeft;
  while (left > 0 && !goodReadsLeft.compare_exchange_weak(left, left - 1)) {
  }
  if (left != 0) return true;
  errno = EIO;
  return false;
}
}  // namespace

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t size) {
  if (!ReadGoesOn()) return -1;
  const size_t most = mostPerRead;
  const ssize_t n = __real_read(fd, buffer, most > 0 && size > most ? most : size);
  if (n > 0) bytesRead += static_cast<size_t>(n);
  return n;
}

extern "C" ssize_t __wrap_pread(int fd, void* buffer, size_t size, off_t offset) {
  if (!ReadGoesOn()) return -1;
  const size_t most = mostPerRead;
  const ssize_t n = __real_pread(fd, buffer, most > 0 && size > most ? most : size, offset);
  if (n > 0) bytesRead += static_cast<size_t>(n);
  return n;
}

namespace testing_support {

void FailReadsAfter(int goodReads) {
  goodReadsLeft = goodReads;
}
void ClearReadFault() {
  goodReadsLeft = -1;
}
void ShortReads(size_t most) {
  mostPerRead = most;
}
size_t BytesRead() {
  return bytesRead;
}
void ResetBytesRead() {
  bytesRead = 0;
}

}  // namespace testing_support
