#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Calls `found(index)` for every place of `c` in `data[0, size)`, in order, until it returns
// false. Sixteen bytes are compared at a time where the processor allows it.
template <typename Found>
void ForEachByte(const char* data, size_t size, char c, Found found) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
    while (mask != 0) {
      if (!found(i + static_cast<size_t>(__builtin_ctz(mask)))) return;
      mask &= mask - 1;
    }
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == c && !found(i)) return;
  }
}

// The index of the first of the bytes `a`, `b` and `c` in `data[0, size)`, or `size`.
inline size_t FindFirstOf3(const char* data, size_t size, char a, char b, char c) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, va), _mm_cmpeq_epi8(chunk, vb)),
                     _mm_cmpeq_epi8(chunk, vc));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == a || data[i] == b || data[i] == c) return i;
  }
  return size;
}

// Whether the `size` bytes at `a` and `b` are equal: a plain loop for the few bytes of a tag,
// where calling memcmp would cost more than the comparison.
inline bool SameBytes(const char* a, const char* b, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Whether `needle` occurs in `haystack`, byte for byte. Places where both the needle's first and
// last bytes stand are found sixteen at a time and only those are compared in full.
inline bool ContainsExact(std::string_view haystack, std::string_view needle) {
  const size_t k = needle.size();
  if (k == 0) return true;
  if (haystack.size() < k) return false;
  const char* data = haystack.data();
  const size_t last = haystack.size() - k;  // the last place a match can start
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i final = _mm_set1_epi8(needle.back());
  for (; i + 16 <= last + 1; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + k - 1));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
    while (mask != 0) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
      if (SameBytes(data + at + 1, needle.data() + 1, k - 1)) return true;
      mask &= mask - 1;
    }
  }
#endif
  for (; i <= last; ++i) {
    if (data[i] == needle.front() && SameBytes(data + i + 1, needle.data() + 1, k - 1)) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
