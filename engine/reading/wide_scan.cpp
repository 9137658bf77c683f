#include "engine/reading/wide_scan.h"

#include "engine/base/byte_scan.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define ENGINE_WIDE_SCAN 1
#include <immintrin.h>
#define ENGINE_AVX2 __attribute__((target("avx2")))
#endif

namespace engine {
namespace {

bool wideAllowed = true;

// Whether the five bytes at `p` are "<eor>" in any case ('<' and '>' known already).
inline bool IsRecordEnd(const char* p) {
  return (p[1] | 0x20) == 'e' && (p[2] | 0x20) == 'o' && (p[3] | 0x20) == 'r';
}

size_t FindRecordEndNarrow(const char* data, size_t from, size_t size) {
  if (size < 5 || from > size - 5) return kNoRecordEnd;
  const size_t last = size - 5;  // the last place "<eor>" can begin
  size_t i = from;
#if defined(__SSE2__)
  const __m128i open = _mm_set1_epi8('<'), close = _mm_set1_epi8('>');
  for (; i + 16 <= last + 1; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 4));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, open), _mm_cmpeq_epi8(b, close))));
    for (; mask != 0; mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (IsRecordEnd(data + at)) return at;
    }
  }
#endif
  for (; i <= last; ++i) {
    if (data[i] == '<' && data[i + 4] == '>' && IsRecordEnd(data + i)) return i;
  }
  return kNoRecordEnd;
}

// One plain loop that vectorises puts a space for every CR and LF; only a record that holds a
// CR LF is then closed up.
inline __attribute__((always_inline)) void JoinLinesBody(const char* data, size_t size,
                                                         std::string& text, size_t at) {
  text.resize(at + size + 1);
  char* out = text.data() + at;
  out[0] = ' ';
  unsigned char sawCr = 0;
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    sawCr |= static_cast<unsigned char>(c == '\r');
    out[i + 1] = (c == '\r' || c == '\n') ? ' ' : c;
  }
  if (!sawCr) return;
  size_t kept = 1;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n' && i > 0 && data[i - 1] == '\r') continue;  // the LF of a CR LF
    out[kept++] = out[i + 1];
  }
  text.resize(at + kept);
}

#if defined(ENGINE_WIDE_SCAN)
bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has && wideAllowed;
}

ENGINE_AVX2 size_t FindRecordEndAvx2(const char* data, size_t from, size_t size) {
  if (size < 5 || from > size - 5) return kNoRecordEnd;
  const size_t last = size - 5;
  size_t i = from;
  const __m256i open = _mm256_set1_epi8('<'), close = _mm256_set1_epi8('>');
  for (; i + 32 <= last + 1; i += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 4));
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, open), _mm256_cmpeq_epi8(b, close))));
    for (; mask != 0; mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (IsRecordEnd(data + at)) return at;
    }
  }
  return FindRecordEndNarrow(data, i, size);
}

ENGINE_AVX2 bool ContainsBytesAvx2(std::string_view haystack, std::string_view needle) {
  const size_t k = needle.size();
  if (k < 3) return ContainsExact(haystack, needle);
  if (haystack.size() < k) return false;
  const char* data = haystack.data();
  const size_t last = haystack.size() - k;  // the last place a match can start
  // The first two bytes and the last: where the needle's first bytes are common in a log (":"
  // and a digit after a tag), the second one leaves few places to compare in full.
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i second = _mm256_set1_epi8(needle[1]);
  const __m256i final = _mm256_set1_epi8(needle[k - 1]);
  size_t i = 0;
  for (; i + 32 <= last + 1; i += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + k - 1));
    const __m256i hits = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second)),
        _mm256_cmpeq_epi8(c, final));
    for (unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hits)); mask != 0;
         mask &= mask - 1) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (SameBytes(data + at + 2, needle.data() + 2, k - 3)) return true;
    }
  }
  // The places left, fewer than 32: with what may follow them.
  return ContainsExact(haystack.substr(i), needle);
}

ENGINE_AVX2 void JoinLinesAvx2(const char* data, size_t size, std::string& text, size_t at) {
  JoinLinesBody(data, size, text, at);
}
#endif

}  // namespace

size_t FindRecordEnd(const char* data, size_t from, size_t size) {
#if defined(ENGINE_WIDE_SCAN)
  if (HasAvx2()) return FindRecordEndAvx2(data, from, size);
#endif
  return FindRecordEndNarrow(data, from, size);
}

bool ContainsBytes(std::string_view haystack, std::string_view needle) {
#if defined(ENGINE_WIDE_SCAN)
  if (HasAvx2()) return ContainsBytesAvx2(haystack, needle);
#endif
  return ContainsExact(haystack, needle);
}

void JoinLines(const char* data, size_t size, std::string& text, size_t at) {
#if defined(ENGINE_WIDE_SCAN)
  if (HasAvx2()) return JoinLinesAvx2(data, size, text, at);
#endif
  JoinLinesBody(data, size, text, at);
}

void SetWideScansForTesting(bool allowed) {
  wideAllowed = allowed;
}

}  // namespace engine
