#include "engine/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/errors.h"

namespace engine {
namespace {

constexpr size_t kTailSize = 128;
constexpr size_t kChunkSize = 64 * 1024;
constexpr char kCtrlZ = 26;

// The path that a chain of symbolic links at `path` ends in (relative targets are taken from
// the folder of their link); `path` itself when it is no link. Gives up after 40 links, where
// the system would, and leaves the rest to the open.
std::string FinalLinkTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return path;
    target.resize(static_cast<size_t>(n));
    if (target.empty() || target[0] != '/') {
      const size_t slash = path.rfind('/');
      target = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
    path = target;
  }
  return path;
}

// The output file while lines are appended; puts the old contents back unless committed.
class AppendTransaction {
 public:
  explicit AppendTransaction(const std::string& path) : path_(path) {
    fd_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
      // A new file; through a link whose target does not exist yet, that target is created,
      // as opening the path for writing would do.
      createdPath_ = FinalLinkTarget(path);
      fd_ = open(createdPath_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      created_ = fd_ >= 0;
    }
    if (fd_ < 0) ThrowOpenError(errno, createdPath_.empty() ? path : createdPath_);
    try {
      struct stat st {};
      if (fstat(fd_, &st) != 0) Fail(errno);
      if (S_ISDIR(st.st_mode)) Fail(EISDIR);
      end_ = st.st_size;
      CutAtCtrlZ();
    } catch (...) {
      Restore();
      close(fd_);
      throw;
    }
  }

  ~AppendTransaction() {
    if (fd_ < 0) return;
    if (!committed_) Restore();
    close(fd_);
  }

  // Whether the kept contents end inside a line.
  bool EndsInsideLine() {
    if (end_ == 0) return false;
    char last = 0;
    if (pread(fd_, &last, 1, end_ - 1) != 1) Fail(errno ? errno : EIO);
    return last != '\r' && last != '\n';
  }

  void Write(const char* data, size_t size) {
    while (size > 0) {
      const ssize_t n = pwrite(fd_, data, size, end_ + written_);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail(n < 0 ? errno : EIO);
      data += n;
      size -= static_cast<size_t>(n);
      written_ += n;
    }
  }

  void Commit() {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
      const int err = errno;
      fd_ = open(path_.c_str(), O_RDWR | O_CLOEXEC);
      if (fd_ >= 0) Restore(), close(fd_), fd_ = -1;
      throw IoError(err);
    }
    committed_ = true;
  }

 private:
  void CutAtCtrlZ() {
    const off_t tail = std::min<off_t>(end_, kTailSize);
    char buf[kTailSize];
    const ssize_t n = pread(fd_, buf, static_cast<size_t>(tail), end_ - tail);
    if (n != tail) Fail(n < 0 ? errno : EIO);
    const void* z = std::memchr(buf, kCtrlZ, static_cast<size_t>(tail));
    if (!z) return;
    const size_t at = static_cast<size_t>(static_cast<const char*>(z) - buf);
    cutBytes_.assign(buf + at, static_cast<size_t>(tail) - at);
    end_ -= static_cast<off_t>(cutBytes_.size());
    if (ftruncate(fd_, end_) != 0) Fail(errno);
  }

  void Restore() {
    if (end_ < 0) return;  // nothing was changed yet
    if (created_) {
      unlink(createdPath_.c_str());
      return;
    }
    if (ftruncate(fd_, end_) == 0 && !cutBytes_.empty())
      (void)!pwrite(fd_, cutBytes_.data(), cutBytes_.size(), end_);
  }

  [[noreturn]] void Fail(int err) { throw IoError(err); }

  std::string path_;
  std::string createdPath_;  // the file the run created: the path, or the target of its link
  int fd_ = -1;
  bool created_ = false;
  bool committed_ = false;
  off_t end_ = -1;  // length of the old contents kept; -1 before it is known
  off_t written_ = 0;
  std::string cutBytes_;
};

}  // namespace

void AppendLines(const std::string& path, const AwardList& list) {
  AppendTransaction file(path);
  std::string chunk;
  chunk.reserve(kChunkSize + 256);
  if (file.EndsInsideLine()) chunk += "\r\n";
  for (const std::string* line : list.Sorted()) {
    chunk += *line;
    chunk += "\r\n";
    if (chunk.size() >= kChunkSize) {
      file.Write(chunk.data(), chunk.size());
      chunk.clear();
    }
  }
  file.Write(chunk.data(), chunk.size());
  file.Commit();
}

}  // namespace engine
