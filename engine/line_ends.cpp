#include "engine/line_ends.h"

#include <algorithm>

namespace engine {

// One plain loop, so that it vectorises; built for AVX2 too where the compiler can choose the
// version at load time. Counted in runs of 128 bytes into a byte-wide counter, which vectorises
// well.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
__attribute__((target_clones("avx2", "default")))
#endif
std::int64_t
CountLineEnds(const char* p, size_t size, bool afterCr) {
  std::int64_t ends = p[0] == '\r' || (p[0] == '\n' && !afterCr);
  for (size_t i = 1; i < size;) {
    const size_t stop = std::min(size, i + 128);
    unsigned char run = 0;
    for (; i < stop; ++i)
      run += (p[i] == '\r') | ((p[i] == '\n') & (p[i - 1] != '\r'));
    ends += run;
  }
  return ends;
}

}  // namespace engine
