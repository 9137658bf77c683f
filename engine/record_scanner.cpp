#include "engine/record_scanner.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/byte_scan.h"
#include "engine/line_ends.h"
#include "engine/wide_scan.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 1 << 18;

// The lines of the data, counted a stretch at a time in the order the bytes come.
class LineTally {
 public:
  void Count(const char* data, size_t size) {
    if (size == 0) return;
    ends_ += CountLineEnds(data, size, afterCr_);
    afterCr_ = data[size - 1] == '\r';
    openLine_ = !afterCr_ && data[size - 1] != '\n';
  }
  // The lines that have ended so far.
  std::int64_t Ended() const { return ends_; }
  // All lines: a last one without a line end counts.
  std::int64_t Total() const { return ends_ + (openLine_ ? 1 : 0); }

 private:
  std::int64_t ends_ = 0;
  bool afterCr_ = false;
  bool openLine_ = false;  // text follows the last line end
};

// The data after the header in a buffer that holds the record under way and what has been read
// after it; the record's bytes stay where they are until it closes.
class Scanner {
 public:
  Scanner(LineReader& reader, std::string_view wanted, std::string& text, const ScanHooks& hooks)
      : reader_(reader),
        wanted_(wanted),
        text_(text),
        hooks_(hooks),
        buf_(new char[kBlockSize]),
        capacity_(kBlockSize) {}

  std::optional<std::int64_t> Run() {
    if (!More()) return 0;
    if (!hooks_.serve(1)) return std::nullopt;  // at the first line, as a reading by lines does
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
          lineEnd = end_;
          break;
        }
      }
      const size_t bytes = lineEnd - start_;
      if (wanted_.empty() || ContainsBytes({buf_.get() + start_, bytes}, wanted_)) {
        JoinLines(buf_.get() + start_, bytes, text_, hooks_.appendTexts ? text_.size() : 0);
        hooks_.onRecord();
      }
      if (lineEnd == end_) {  // the data ends with the record's line
        start_ = end_;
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
      if (hooks_.due(bytes + 1)) {
        CountTo(start_);
        if (!hooks_.serve(tally_.Ended())) return std::nullopt;
      }
    }
    CountTo(end_);
    return tally_.Total();
  }

 private:
  size_t LineEndFrom(size_t from) const {
    return from + FindFirstOf3(buf_.get() + from, end_ - from, '\r', '\n', '\n');
  }

  void CountTo(size_t upTo) {
    if (upTo > counted_) tally_.Count(buf_.get() + counted_, upTo - counted_);
    counted_ = std::max(counted_, upTo);
  }

  // Reads more data after what the buffer holds, first moving the record under way to its
  // front (and making room for a record larger than it); false at the end of the data.
  bool More() {
    if (atEnd_) return false;
    CountTo(start_);  // what leaves the buffer is counted first
    const size_t kept = end_ - start_;
    if (start_ > 0) std::memmove(buf_.get(), buf_.get() + start_, kept);
    counted_ -= start_;
    start_ = 0;
    end_ = kept;
    if (capacity_ - end_ < kBlockSize / 2) {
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

  LineReader& reader_;
  std::string_view wanted_;
  std::string& text_;
  const ScanHooks& hooks_;
  std::unique_ptr<char[]> buf_;  // not cleared first: only what was read is looked at
  size_t capacity_;
  size_t start_ = 0;    // where the record under way begins
  size_t end_ = 0;      // the end of the data in the buffer
  size_t counted_ = 0;  // the lines before this place are counted
  bool atEnd_ = false;
  bool skipLineFeed_ = false;
  LineTally tally_;
};

}  // namespace

std::optional<std::int64_t> ScanRecords(LineReader& reader, std::string_view wanted,
                                        std::string& recordText, const ScanHooks& hooks) {
  return Scanner(reader, wanted, recordText, hooks).Run();
}

}  // namespace engine
