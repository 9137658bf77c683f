#include "engine/reading/mapped_records.h"

#include <algorithm>
#include <cstring>

#include "engine/base/byte_scan.h"
#include "engine/files/file_map.h"
#include "engine/files/io_error.h"
#include "engine/reading/wide_scan.h"

namespace engine {
namespace {

constexpr char kCtrlZ = 26;

// A window on the log that moves on as the reading does: the view from the record under way to
// some way beyond it, and where the data ends (the part's end, or a Ctrl-Z found in the views).
class Window {
 public:
  Window(files::File& file, std::int64_t from, std::int64_t to, size_t viewSize)
      : file_(file), end_(to), searched_(from), viewSize_(std::max<size_t>(viewSize, 1)) {
    Map(from, viewSize_);
  }

  // The byte at `at`, which lies in the view.
  const char* At(std::int64_t at) const { return view_.data() + (at - begin_); }
  std::int64_t Begin() const { return begin_; }
  // Where the bytes that can be looked at end: the view's end or the data's.
  std::int64_t Limit() const {
    return std::min(begin_ + static_cast<std::int64_t>(view_.size()), end_);
  }
  std::int64_t DataEnd() const { return end_; }
  bool CtrlZ() const { return ctrlZ_; }
  // Whether the view holds all the data that is left.
  bool HoldsTheEnd() const { return Limit() >= end_; }

  // A view from `start` (at or before the limit) that reaches further than this one: as large as
  // usual, or twice what lies in this one after `start` when that is more (a long record).
  void MoveTo(std::int64_t start) {
    const auto held = static_cast<size_t>(begin_ + static_cast<std::int64_t>(view_.size()) - start);
    Map(start, std::max(viewSize_, held >= viewSize_ / 2 ? 2 * held : 0));
  }

  // Throws the read error when a read of the view failed.
  void Check() const {
    if (view_.Failed()) throw IoError(files::UnexpectedEndError());
  }

 private:
  void Map(std::int64_t start, size_t size) {
    Check();
    size =
        static_cast<size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(size), end_ - start));
    view_ = files::MappedView();  // the old view goes first: memory holds one at a time
    view_ = files::MapView(file_, start, size);
    begin_ = start;
    // The data ends at the first Ctrl-Z.
    const std::int64_t limit = begin_ + static_cast<std::int64_t>(view_.size());
    if (searched_ < limit) {
      const void* z = std::memchr(At(searched_), kCtrlZ, static_cast<size_t>(limit - searched_));
      Check();
      if (z) {
        end_ = begin_ + (static_cast<const char*>(z) - view_.data());
        ctrlZ_ = true;
      }
      searched_ = limit;
    }
  }

  files::File& file_;
  files::MappedView view_;
  std::int64_t begin_ = 0;  // where in the file the view begins
  std::int64_t end_;
  std::int64_t searched_;  // how far a Ctrl-Z has been looked for
  bool ctrlZ_ = false;
  const size_t viewSize_;
};

// Where the line that goes on at `from` ends (CR or LF), moving the view from `start` on as
// needed; the data's end when it ends first.
std::int64_t LineEnd(Window& window, std::int64_t start, std::int64_t from) {
  for (;;) {
    const std::int64_t limit = window.Limit();
    const std::int64_t end =
        from + static_cast<std::int64_t>(FindFirstOf3(
                   window.At(from), static_cast<size_t>(limit - from), '\r', '\n', '\n'));
    if (end < limit) return end;
    if (window.HoldsTheEnd()) return window.DataEnd();
    from = limit;
    window.MoveTo(start);
  }
}

// Where the record that begins at `start` has its "<eor>", looking on from `from`; nothing when
// the data ends first.
std::optional<std::int64_t> RecordEnd(Window& window, std::int64_t start, std::int64_t from,
                                      const std::atomic<bool>* stop) {
  for (;;) {
    const std::int64_t limit = window.Limit();
    const size_t at =
        FindRecordEnd(window.At(window.Begin()), static_cast<size_t>(from - window.Begin()),
                      static_cast<size_t>(limit - window.Begin()));
    if (at != kNoRecordEnd) return window.Begin() + static_cast<std::int64_t>(at);
    if (window.HoldsTheEnd() || (stop && stop->load(std::memory_order_relaxed)))
      return std::nullopt;
    // The last four bytes may begin an "<eor>" that the next view completes.
    from = std::max(start, limit - 4);
    window.MoveTo(start);
  }
}

// Where the next line begins after a line end at `lineEnd` (before the data's end).
std::int64_t NextLine(Window& window, std::int64_t lineEnd) {
  std::int64_t next = lineEnd + 1;
  if (*window.At(lineEnd) == '\r' && next < window.DataEnd()) {
    if (next >= window.Limit()) window.MoveTo(next);
    if (*window.At(next) == '\n') ++next;
  }
  return next;
}

}  // namespace

std::int64_t FindPartStart(files::File& file, std::int64_t from, std::int64_t to, size_t viewSize) {
  if (from >= to) return to;
  Window window(file, from, to, viewSize);
  const std::optional<std::int64_t> at = RecordEnd(window, from, from, nullptr);
  if (!at) return to;
  const std::int64_t lineEnd = LineEnd(window, *at, *at + 5);
  const std::int64_t start = lineEnd >= window.DataEnd() ? to : NextLine(window, lineEnd);
  window.Check();
  return start;
}

std::optional<PartEnd> ScanMappedPart(files::File& file, std::int64_t from, std::int64_t to,
                                      std::string_view wanted, const PartHooks& hooks,
                                      size_t viewSize) {
  PartEnd ended;
  if (from >= to) {
    ended.dataEnd = to;
    return ended;
  }
  Window window(file, from, to, viewSize);
  try {
    std::string text;
    std::int64_t start = from;
    while (start < window.DataEnd()) {
      const std::optional<std::int64_t> at = RecordEnd(window, start, start, hooks.stop);
      if (!at) break;
      // The record closes at the end of that line (or of the data).
      const std::int64_t lineEnd = LineEnd(window, start, *at + 5);
      const std::string_view bytes(window.At(start), static_cast<size_t>(lineEnd - start));
      ++ended.records;
      if (wanted.empty() || ContainsBytes(bytes, wanted)) {
        text.clear();
        JoinLines(bytes.data(), bytes.size(), text, 0);
        hooks.onRecord(text);
      }
      start = lineEnd >= window.DataEnd() ? lineEnd : NextLine(window, lineEnd);
      if (hooks.passed) hooks.passed->store(start - from, std::memory_order_relaxed);
      if (hooks.stop && hooks.stop->load(std::memory_order_relaxed)) return std::nullopt;
    }
    window.Check();
  } catch (...) {
    window.Check();  // what was read was not the log: its read error counts
    throw;
  }
  if (hooks.stop && hooks.stop->load(std::memory_order_relaxed)) return std::nullopt;
  ended.dataEnd = window.DataEnd();
  ended.ctrlZ = window.CtrlZ();
  return ended;
}

}  // namespace engine
