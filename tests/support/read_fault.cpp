#include "support/read_fault.h"

#include <sys/types.h>

#include <atomic>
#include <cerrno>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t size);

namespace {
std::atomic<int> goodReadsLeft = -1;  // -1: no fault (reads may come from a second thread)
}

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t size) {
  if (goodReadsLeft == 0) {
    errno = EIO;
    return -1;
  }
  if (goodReadsLeft > 0) --goodReadsLeft;
  return __real_read(fd, buffer, size);
}

namespace testing_support {

void FailReadsAfter(int goodReads) {
  goodReadsLeft = goodReads;
}
void ClearReadFault() {
  goodReadsLeft = -1;
}

}  // namespace testing_support
