#include "engine/line_count.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/errors.h"
#include "engine/file_system.h"
#include "engine/line_ends.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 1 << 17;

// The count of a stretch of the file, block by block in the order the bytes come.
struct Tally {
  std::int64_t ends = 0;
  bool afterCr = false;   // the last byte counted is a CR
  bool openLine = false;  // text follows the last line end
  bool counted = false;   // some byte was counted
  bool zero = false;      // a zero byte ended the text

  // Counts `data[0, size)` up to a zero byte; false once one is met.
  bool Add(const char* data, size_t size) {
    const void* zero = std::memchr(data, 0, size);
    if (zero) size = static_cast<size_t>(static_cast<const char*>(zero) - data);
    if (size > 0) {
      ends += CountLineEnds(data, size, afterCr);
      const char last = data[size - 1];
      afterCr = last == '\r';
      openLine = last != '\r' && last != '\n';
      counted = true;
    }
    this->zero = zero != nullptr;
    return !zero;
  }
};

// Up to `size` bytes of `file` at `at`; a failed read throws `failure`.
size_t ReadOrFail(files::File& file, char* buffer, size_t size, std::int64_t at,
                  const AppError& failure) {
  try {
    return file.ReadAt(buffer, size, at);
  } catch (const IoError&) {
    throw failure;
  }
}

// Counts the bytes of `file` from `from` to `to` (or to its end when `to` is negative), calling
// `onBlock` with the size of every block read; false when it stopped the count. A failed read
// throws `failure`.
bool CountStretch(files::File& file, std::int64_t from, std::int64_t to, Tally& tally,
                  const std::function<bool(size_t)>& onBlock, const AppError& failure) {
  auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
  for (std::int64_t at = from; to < 0 || at < to;) {
    const size_t wanted = to < 0 ? kBlockSize : std::min<size_t>(kBlockSize, to - at);
    const size_t n = ReadOrFail(file, block.get(), wanted, at, failure);
    if (n == 0) break;
    if (!onBlock(n)) return false;
    if (!tally.Add(block.get(), n)) break;
    at += static_cast<std::int64_t>(n);
  }
  return true;
}

// The second half of a large file, counted on a thread of its own through a handle of its own,
// while the caller counts the first.
class SecondHalf {
 public:
  SecondHalf(const std::string& path, std::int64_t from, const AppError& failure)
      : failure_(failure), thread_([this, path, from] { Count(path, from); }) {}
  ~SecondHalf() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    thread_.join();
  }

  // Waits for the count to end, reporting what it reads as it goes to `onBlock`, every few
  // milliseconds (0 when nothing was read); false when that stopped it. Its error, if any, is
  // thrown.
  bool Wait(const std::function<bool(size_t)>& onBlock) {
    for (;;) {
      size_t read;
      bool done;
      {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(2), [this] { return done_; });
        read = unreported_;
        unreported_ = 0;
        done = done_;
      }
      // Nothing read in a while (its open being retried, a slow disk): the caller is told all
      // the same, so that the window is served meanwhile.
      if (!onBlock(read)) return false;
      if (done) break;
    }
    if (error_) std::rethrow_exception(error_);
    return true;
  }
  const Tally& tally() const { return tally_; }
  // Whether the half was counted here: false when its own handle could not be had.
  bool counted() const { return counting_; }

 private:
  void Count(const std::string& path, std::int64_t from) {
    try {
      std::optional<files::File> file;
      try {
        file = files::OpenToRead(path);
      } catch (const IoError&) {
        file.reset();  // gone since: the caller counts this half with its own handle
      }
      if (file) {
        counting_ = true;
        char before;  // a CR just before the half pairs with a LF that begins it
        tally_.afterCr = ReadOrFail(*file, &before, 1, from - 1, failure_) == 1 && before == '\r';
        CountStretch(
            *file, from, -1, tally_,
            [this](size_t n) {
              std::lock_guard lock(mutex_);
              unreported_ += n;
              return !stop_;
            },
            failure_);
      }
    } catch (...) {
      error_ = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    done_ = true;
    changed_.notify_all();
  }

  const AppError failure_;
  Tally tally_;
  std::exception_ptr error_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t unreported_ = 0;
  bool stop_ = false;
  bool done_ = false;
  bool counting_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

std::int64_t CountLines(const std::string& path) {
  return *CountLines(path, [](size_t) { return true; });
}

std::optional<std::int64_t> CountLines(const std::string& path,
                                       const std::function<bool(size_t)>& onBlock,
                                       std::int64_t splitFrom) {
  // Any failure to open or read the file (a folder included) is the same message.
  const AppError cannotOpen("Cannot open file " + path);
  files::File file;
  std::int64_t size;
  try {
    file = files::OpenToRead(path);
    if (file.IsFolder()) throw cannotOpen;
    size = file.Size();
  } catch (const IoError&) {
    throw cannotOpen;
  }
  Tally tally;
  if (size < splitFrom || size < 2) {
    if (!CountStretch(file, 0, -1, tally, onBlock, cannotOpen)) return std::nullopt;
  } else {
    // Two halves at once: a file in the system's cache is counted in about half the time.
    const std::int64_t middle = size / 2;
    SecondHalf second(path, middle, cannotOpen);
    if (!CountStretch(file, 0, middle, tally, onBlock, cannotOpen)) return std::nullopt;
    if (!tally.zero) {
      if (!second.Wait(onBlock)) return std::nullopt;
      if (!second.counted()) {
        if (!CountStretch(file, middle, -1, tally, onBlock, cannotOpen)) return std::nullopt;
      } else {
        const Tally& rest = second.tally();
        tally.ends += rest.ends;
        if (rest.counted) tally.openLine = rest.openLine;
      }
    }
  }
  return tally.ends + (tally.openLine ? 1 : 0);
}

}  // namespace engine
