#include "support/read_fault.h"

#include <sys/mman.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t size);
extern "C" void* __real_mmap(void* address, size_t size, int protection, int flags, int fd,
                             off_t offset);

namespace {
std::atomic<int> goodReadsLeft = -1;  // -1: no fault (reads may come from a second thread)
std::atomic<size_t> mostPerRead = 0;  // 0: as many bytes as asked
std::atomic<size_t> bytesRead = 0;
std::atomic<bool> mapsRefused = false;
}  // namespace

extern "C" void* __wrap_mmap(void* address, size_t size, int protection, int flags, int fd,
                             off_t offset) {
  if (mapsRefused && fd >= 0) {
    errno = ENODEV;
    return MAP_FAILED;
  }
  return __real_mmap(address, size, protection, flags, fd, offset);
}

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t size) {
  if (goodReadsLeft == 0) {
    errno = EIO;
    return -1;
  }
  if (goodReadsLeft > 0) --goodReadsLeft;
  const size_t most = mostPerRead;
  const ssize_t n = __real_read(fd, buffer, most > 0 && size > most ? most : size);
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
void RefuseMaps(bool refused) {
  mapsRefused = refused;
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
