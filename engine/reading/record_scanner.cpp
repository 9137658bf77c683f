#include "engine/reading/record_scanner.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/byte_scan.h"
#include "engine/reading/wide_scan.h"

namespace engine {
namespace {

// The data after the header in a buffer that holds the record under way and what has been read
// after it; the record's bytes stay where they are until it closes.
class Scanner {
 public:
  Scanner(RawSource& reader, std::string_view wanted, std::string& text, const ScanHooks& hooks,
          size_t blockSize)
      : reader_(reader),
        wanted_(wanted),
        text_(text),
        hooks_(hooks),
        blockSize_(std::max<size_t>(blockSize, 2)),
        buf_(new char[blockSize_]),
        capacity_(blockSize_),
        base_(reader.Position()) {}

  std::optional<std::int64_t> Run() {
    if (!More()) return stopped_ ? std::nullopt : std::optional(base_);
    if (!hooks_.serve(base_)) return std::nullopt;  // before the first record
    size_t scanFrom = 0;  // where the search for the record's end goes on, from start_
    for (;;) {
      const size_t at = FindRecordEnd(buf_.get(), start_ + scanFrom, end_);
      if (at == kNoRecordEnd) {
        // The last four bytes may begin an "<eor>" that the next block completes.
        scanFrom = end_ - start_ >= 4 ? end_ - start_ - 4 : 0;
        if (!More()) break;
        continue;
      }
      // The record closes at the end of that line (or of the data).
      size_t lineFrom = at + 5 - start_;  // from the record's start: the buffer may move
      size_t lineEnd;
      for (;;) {
        lineEnd = LineEndFrom(start_ + lineFrom);
        if (lineEnd < end_) break;
        lineFrom = end_ - start_;
        if (!More()) {
          if (stopped_) return std::nullopt;
          lineEnd = end_;
          break;
        }
      }
      const size_t bytes = lineEnd - start_;
      if (wanted_.empty() || ContainsBytes({buf_.get() + start_, bytes}, wanted_)) {
        const char* record = buf_.get() + start_;
        if (hooks_.onOneLineRecord &&
            FindFirstOf3(record, at - start_, '\r', '\n', '\n') == at - start_) {
          hooks_.onOneLineRecord({record, bytes});
        } else {
          JoinLines(record, bytes, text_, text_.size());
          hooks_.onRecord();
        }
      }
      if (lineEnd == end_) {  // the data ends with the record's line: it counts all the same
        start_ = end_;
        hooks_.due(bytes);
        break;
      }
      start_ = lineEnd + 1;
      if (buf_[lineEnd] == '\r') {
        if (start_ < end_) {
          if (buf_[start_] == '\n') ++start_;
        } else {
          skipLineFeed_ = true;  // the line feed of a CR LF may come with the next block
        }
      }
      scanFrom = 0;
      if (hooks_.due(bytes + 1) && !hooks_.serve(base_ + static_cast<std::int64_t>(start_)))
        return std::nullopt;
    }
    if (stopped_) return std::nullopt;
    return base_ + static_cast<std::int64_t>(end_);
  }

 private:
  size_t LineEndFrom(size_t from) const {
    return from + FindFirstOf3(buf_.get() + from, end_ - from, '\r', '\n', '\n');
  }

  // Reads more data after what the buffer holds, first moving the record under way to its
  // front (and making room for a record larger than it); false at the end of the data, or when
  // the caller stopped the reading (stopped_).
  bool More() {
    if (atEnd_) return false;
    if (hooks_.keepReading && !hooks_.keepReading()) {
      stopped_ = true;
      return false;
    }
    const size_t kept = end_ - start_;
    if (start_ > 0) std::memmove(buf_.get(), buf_.get() + start_, kept);
    base_ += static_cast<std::int64_t>(start_);
    start_ = 0;
    end_ = kept;
    if (capacity_ - end_ < blockSize_ / 2) {
      // A record that fills the buffer: twice the room.
      std::unique_ptr<char[]> larger(new char[2 * capacity_]);
      std::memcpy(larger.get(), buf_.get(), end_);
      buf_ = std::move(larger);
      capacity_ *= 2;
    }
    const size_t n = reader_.ReadRaw(buf_.get() + end_, capacity_ - end_);
    if (n == 0) {
      atEnd_ = true;
      return false;
    }
    end_ += n;
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (start_ == kept && buf_[start_] == '\n') ++start_;
    }
    return true;
  }

  RawSource& reader_;
  std::string_view wanted_;
  std::string& text_;
  const ScanHooks& hooks_;
  const size_t blockSize_;
  std::unique_ptr<char[]> buf_;  // not cleared first: only what was read is looked at
  size_t capacity_;
  std::int64_t base_;  // the position in the file of the buffer's first byte
  size_t start_ = 0;   // where the record under way begins
  size_t end_ = 0;     // the end of the data in the buffer
  bool atEnd_ = false;
  bool stopped_ = false;
  bool skipLineFeed_ = false;
};

}  // namespace

std::optional<std::int64_t> ScanRecords(RawSource& reader, std::string_view wanted,
                                        std::string& recordText, const ScanHooks& hooks,
                                        size_t blockSize) {
  return Scanner(reader, wanted, recordText, hooks, blockSize).Run();
}

}  // namespace engine
