#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Bytes of a log handed out a block after another, as the record scanner reads them: the
// data after the header, a line reader's, or a part of it, a part reader's.
class RawSource {
 public:
  virtual ~RawSource() = default;
  // Reads up to `size` bytes of the data that follows into `buffer`; 0 at the end of the data.
  virtual size_t ReadRaw(char* buffer, size_t size) = 0;
  // Where in the file the data handed out so far ends.
  virtual std::int64_t Position() const = 0;
};

}  // namespace engine
