#include "engine/reading/line_reader.h"

#include <algorithm>
#include <cstring>

#include "engine/base/byte_scan.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr char kCtrlZ = 26;

}  // namespace

LineReader::LineReader(const std::string& path, size_t bufferSize)
    : file_(files::OpenToRead(path)), buf_(std::max<size_t>(1, bufferSize)) {}

LineReader::~LineReader() = default;

size_t LineReader::ReadOn(char* buffer, size_t size) {
  // The file is shared with readings at their own offsets (the ADX header's, the field search,
  // the workers' parts), and on Windows those move the file's position: the reading goes on
  // from where this reader left it, whatever they did meanwhile.
  file_.Seek(fileRead_);
  return file_.Read(buffer, size);
}

bool LineReader::Fill() {
  pos_ = end_ = 0;
  if (eof_) return false;
  const size_t n = ReadOn(buf_.data(), buf_.size());
  if (n == 0) {
    eof_ = true;
    return false;
  }
  fileRead_ += static_cast<std::int64_t>(n);
  end_ = n;
  return true;
}

// The position of the first CR, LF or Ctrl-Z at or after pos_, or end_.
size_t LineReader::FindLineEnd() {
  return pos_ + FindFirstOf3(buf_.data() + pos_, end_ - pos_, '\r', '\n', kCtrlZ);
}

std::string_view LineReader::ReadLine() {
  bool carrying = false;
  carry_.clear();
  for (;;) {
    if (stopped_) return carrying ? std::string_view(carry_) : std::string_view();
    if (pos_ == end_ && !Fill()) return carrying ? std::string_view(carry_) : std::string_view();
    const size_t e = FindLineEnd();
    const char* start = buf_.data() + pos_;
    const size_t len = e - pos_;
    if (e == end_) {
      // The line runs on past this block: its piece is copied, because Fill overwrites the buffer.
      carry_.append(start, len);
      carrying = true;
      pos_ = end_;
      continue;
    }
    const char c = buf_[e];
    pos_ = e + 1;
    if (c == kCtrlZ) {
      stopped_ = true;
      // The Ctrl-Z stays untaken, so Position() does not count it.
      pos_ = e;
    } else if (c == '\r') {
      if (pos_ == end_) {
        // The line feed that may follow lies in the next block: keep the line before refilling.
        carry_.append(start, len);
        // With a 3-byte buffer, "ab\r\n" arrives as "ab\r" and "\n": pos_ becomes 1, or the line
        // feed would come back as an empty line.
        if (Fill() && buf_[0] == '\n') pos_ = 1;
        return carry_;
      }
      if (buf_[pos_] == '\n') ++pos_;
    }
    if (!carrying) return {start, len};
    carry_.append(start, len);
    return carry_;
  }
}

size_t LineReader::ReadRaw(char* buffer, size_t size) {
  if (stopped_ || size == 0) return 0;
  size_t n;
  if (pos_ < end_) {
    n = std::min(size, end_ - pos_);
    std::memcpy(buffer, buf_.data() + pos_, n);
    pos_ += n;
  } else {
    if (eof_) return 0;
    n = ReadOn(buffer, size);
    if (n == 0) {
      eof_ = true;
      return 0;
    }
    fileRead_ += static_cast<std::int64_t>(n);
  }
  if (!ctrlZEnds_) return n;
  if (const void* z = std::memchr(buffer, kCtrlZ, n)) {
    n = static_cast<size_t>(static_cast<const char*>(z) - buffer);
    stopped_ = true;
  }
  return n;
}

void LineReader::Rewind() {
  pos_ = end_ = 0;
  eof_ = stopped_ = false;
  fileRead_ = 0;
  carry_.clear();
}

std::string_view LineReader::Peek() {
  if (stopped_) return {};
  if (pos_ == end_ && !Fill()) return {};
  const std::string_view data(buf_.data() + pos_, end_ - pos_);
  // Without a Ctrl-Z, find gives npos and substr keeps everything.
  return ctrlZEnds_ ? data.substr(0, data.find(kCtrlZ)) : data;
}

bool LineReader::AtEnd() {
  if (stopped_) return true;
  if (pos_ == end_ && !Fill()) return true;
  if (buf_[pos_] == kCtrlZ) stopped_ = true;
  return stopped_;
}

}  // namespace engine
