#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/files/file_system.h"

// Parts of an open file seen in memory (a body for each kind of system: file_map_posix.cpp,
// file_map_win32.cpp), so that a reading takes the bytes where the system keeps them instead of
// copying them. A view is a few megabytes, released when done with: memory stays flat whatever
// the file's size, and on Windows no view holds the file for long.
namespace engine::files {

// A read-only view of bytes of a file; released when destroyed.
class MappedView {
 public:
  MappedView() = default;
  MappedView(MappedView&& other) noexcept;
  MappedView& operator=(MappedView&& other) noexcept;
  MappedView(const MappedView&) = delete;
  MappedView& operator=(const MappedView&) = delete;
  ~MappedView();

  const char* data() const { return data_; }
  size_t size() const { return size_; }
  // Whether some of the view could not be read (another program shortened the file meanwhile,
  // or the disk failed): those bytes read as zeros, and what was read is not the file's.
  bool Failed() const;

 private:
  friend MappedView MapView(File& file, std::int64_t offset, size_t size);
  void Release();

  void* base_ = nullptr;  // what the system mapped, from a boundary before data_
  size_t mapped_ = 0;
  const char* data_ = nullptr;
  size_t size_ = 0;
  int guard_ = -1;  // where a failed read is noted (POSIX systems)
};

// Whether views of `file` can be taken: not on a file system that has none, nor on Windows of a
// file on another machine, whose reading may fail at any byte. The file is then read.
bool CanMap(File& file);
// A view of `size` bytes of `file` from `offset` (which lie within the file), asking the system
// to read them in at once and to begin reading the `size` bytes after them. Throws IoError when
// the system can't.
MappedView MapView(File& file, std::int64_t offset, size_t size);

}  // namespace engine::files
