#include "engine/run/output_file.h"

#include <algorithm>
#include <cstring>

#include "engine/awards/analyze_record.h"
#include "engine/files/file_system.h"
#include "engine/files/io_error.h"

namespace engine {
namespace {

constexpr size_t kTailSize = 128;
constexpr size_t kChunkSize = 64 * 1024;
constexpr char kCtrlZ = 26;

// The output file while lines are appended; puts the old contents back unless committed.
class AppendTransaction {
 public:
  explicit AppendTransaction(const std::string& path) : path_(path) {
    if (std::optional<files::File> existing = files::OpenExistingToUpdate(path)) {
      file_ = std::move(*existing);
    } else {
      // A new file; through a link whose target does not exist yet, that target is created,
      // as opening the path for writing would do.
      createdPath_ = files::FinalLinkTarget(path);
      file_ = files::CreateNew(createdPath_);
    }
    try {
      end_ = file_.Size();
      CutAtCtrlZ();
    } catch (...) {
      Restore();
      throw;
    }
  }

  ~AppendTransaction() {
    if (file_.isOpen() && !committed_) Restore();
  }

  // Whether the kept contents end inside a line.
  bool EndsInsideLine() {
    if (end_ == 0) return false;
    char last = 0;
    if (file_.ReadAt(&last, 1, end_ - 1) != 1) throw IoError(files::UnexpectedEndError());
    return last != '\r' && last != '\n';
  }

  void Write(const char* data, size_t size) {
    file_.WriteAt(data, size, end_ + written_);
    written_ += static_cast<std::int64_t>(size);
  }

  void Commit() {
    committed_ = true;
    try {
      file_.Close();
    } catch (...) {
      // The system could not finish the writes: put the old contents back through a new handle.
      committed_ = false;
      if (createdPath_.empty()) {
        if (std::optional<files::File> again = files::OpenExistingToUpdate(path_)) {
          file_ = std::move(*again);
          Restore();
        }
      } else {
        files::Remove(createdPath_);
      }
      throw;
    }
  }

 private:
  void CutAtCtrlZ() {
    const std::int64_t tail = std::min<std::int64_t>(end_, kTailSize);
    char buf[kTailSize];
    if (file_.ReadAt(buf, static_cast<size_t>(tail), end_ - tail) != static_cast<size_t>(tail)) {
      throw IoError(files::UnexpectedEndError());
    }
    const void* z = std::memchr(buf, kCtrlZ, static_cast<size_t>(tail));
    if (!z) return;
    const size_t at = static_cast<size_t>(static_cast<const char*>(z) - buf);
    cutBytes_.assign(buf + at, static_cast<size_t>(tail) - at);
    end_ -= static_cast<std::int64_t>(cutBytes_.size());
    file_.Truncate(end_);
  }

  void Restore() noexcept {
    if (!createdPath_.empty()) {
      // Through its own handle: another program's handle on it can't keep it.
      files::RemoveOpen(file_, createdPath_);
      return;
    }
    if (end_ < 0) return;  // nothing was changed yet
    try {
      file_.Truncate(end_);
      if (!cutBytes_.empty()) file_.WriteAt(cutBytes_.data(), cutBytes_.size(), end_);
    } catch (const IoError&) {
      // Nothing more can be done; the error that led here is the one reported.
    }
  }

  std::string path_;
  std::string createdPath_;  // the file the run created: the path, or the target of its link
  files::File file_;
  bool committed_ = false;
  std::int64_t end_ = -1;  // length of the old contents kept; -1 before it is known
  std::int64_t written_ = 0;
  std::string cutBytes_;
};

}  // namespace

namespace {

// Writes `lines` through `write` a chunk at a time, asking `going` now and then; false when it
// stopped the writing.
template <typename Write>
bool WriteChunks(const std::vector<const std::string*>& lines,
                 const std::array<std::string, 3>* captions, const ListProgress& going,
                 bool lineEndFirst, Write write) {
  size_t count = 0;  // lines since `going` was last asked
  std::string chunk;
  chunk.reserve(kChunkSize + 256);
  if (lineEndFirst) chunk += "\r\n";
  int heading = -1;  // the box whose heading was written last
  for (const std::string* line : lines) {
    if (captions) {
      // Each box's list after a line with its caption; the mark of its box is not written.
      const int box = line->empty() ? 0 : (*line)[0] - kFirstListMark;
      if (box != heading && box >= 0 && box < 3) {
        heading = box;
        chunk += (*captions)[box];
        chunk += ":\r\n";
      }
      chunk.append(*line, 1);
    } else {
      chunk += *line;
    }
    chunk += "\r\n";
    ++count;
    if (chunk.size() >= kChunkSize) {
      write(chunk);
      chunk.clear();
      // A stop puts the old contents back as a failure would.
      if (going && !going(count)) return false;
      count = 0;
    }
  }
  write(chunk);
  return true;
}

// The new contents of a file written beside it, which replace it once they are whole.
bool ReplaceWith(const std::string& path, const std::vector<const std::string*>& lines,
                 const std::array<std::string, 3>* captions, const ListProgress& going) {
  const std::string target = files::FinalLinkTarget(path);
  std::string tempPath;
  files::File temp = files::CreateTempBeside(target, tempPath);
  bool whole = false;
  try {
    whole = WriteChunks(lines, captions, going, false,
                        [&](const std::string& chunk) { temp.Write(chunk.data(), chunk.size()); });
    if (whole) {
      temp.Close();
      files::Replace(tempPath, target);
      return true;
    }
  } catch (...) {
    if (temp.isOpen()) {
      files::RemoveOpen(temp, tempPath);
    } else {
      files::Remove(tempPath);
    }
    throw;
  }
  files::RemoveOpen(temp, tempPath);
  return false;
}

}  // namespace

bool AppendLines(const std::string& path, const AwardList& list,
                 const std::array<std::string, 3>* captions, const ListProgress& going) {
  // Sorted before the file is opened: a stop during the sort leaves it untouched.
  if (!list.Sort(going)) return false;
  return WriteLines(path, list.Sorted(), captions, going);
}

bool WriteLines(const std::string& path, const std::vector<const std::string*>& lines,
                const std::array<std::string, 3>* captions, const ListProgress& going,
                bool replace) {
  if (replace) return ReplaceWith(path, lines, captions, going);
  AppendTransaction file(path);
  const bool whole =
      WriteChunks(lines, captions, going, file.EndsInsideLine(),
                  [&](const std::string& chunk) { file.Write(chunk.data(), chunk.size()); });
  if (!whole) return false;
  file.Commit();
  return true;
}

}  // namespace engine
