#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Elements kept in chunks of kChunk that never move once full: a large store grows a chunk at a
// time, never copying what it holds nor holding room for twice as many while it grows. The
// first chunk grows as a vector does, so that a small store takes little.
template <typename T, size_t kChunk = 1024>
class ChunkedStore {
 public:
  size_t size() const { return size_; }
  T& operator[](size_t i) { return chunks_[i / kChunk][i % kChunk]; }
  const T& operator[](size_t i) const { return chunks_[i / kChunk][i % kChunk]; }

  void emplace_back() {
    if (chunks_.empty() || chunks_.back().size() == kChunk) {
      chunks_.emplace_back();
      if (chunks_.size() > 1) chunks_.back().reserve(kChunk);
    }
    chunks_.back().emplace_back();
    ++size_;
  }
  // Grows to `count` elements (never shrinks).
  void grow(size_t count) {
    while (size_ < count)
      emplace_back();
  }
  void clear() {
    chunks_.clear();
    size_ = 0;
  }
  template <typename F>
  void forEach(const F& f) {
    for (std::vector<T>& chunk : chunks_)
      for (T& element : chunk)
        f(element);
  }

 private:
  std::vector<std::vector<T>> chunks_;
  size_t size_ = 0;
};

}  // namespace engine
