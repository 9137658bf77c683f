// Views of files on Windows. Each view has a section of its own, closed as soon as the view is
// taken: once a view is released nothing of the mapping is left, so another program may change
// the file as soon as the reading is done with it.
#include <windows.h>

#include "engine/files/file_map.h"
#include "engine/files/io_error.h"

namespace engine::files {
namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

std::int64_t Granularity() {
  static const std::int64_t granularity = [] {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return static_cast<std::int64_t>(info.dwAllocationGranularity);
  }();
  return granularity;
}

}  // namespace

MappedView::MappedView(MappedView&& other) noexcept {
  *this = std::move(other);
}

MappedView& MappedView::operator=(MappedView&& other) noexcept {
  if (this != &other) {
    Release();
    base_ = other.base_;
    mapped_ = other.mapped_;
    data_ = other.data_;
    size_ = other.size_;
    other.base_ = nullptr;
  }
  return *this;
}

MappedView::~MappedView() {
  Release();
}

void MappedView::Release() {
  if (!base_) return;
  UnmapViewOfFile(base_);
  base_ = nullptr;
}

bool MappedView::Failed() const {
  return false;  // a local file can't be shortened while a view of it is taken
}

bool CanMap(File& file) {
  // A file on another machine is read: a view of it fails at any byte the network loses.
  FILE_REMOTE_PROTOCOL_INFO remote{};
  if (GetFileInformationByHandleEx(Handle(file.handle_), FileRemoteProtocolInfo, &remote,
                                   sizeof remote))
    return false;
  HANDLE section = CreateFileMappingW(Handle(file.handle_), nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!section) return false;
  CloseHandle(section);
  return true;
}

MappedView MapView(File& file, std::int64_t offset, size_t size) {
  const std::int64_t aligned = offset - offset % Granularity();
  const size_t lead = static_cast<size_t>(offset - aligned);
  const size_t mapped = lead + (size == 0 ? 1 : size);
  HANDLE section = CreateFileMappingW(Handle(file.handle_), nullptr, PAGE_READONLY, 0, 0, nullptr);
  if (!section) throw IoError(static_cast<int>(GetLastError()));
  void* base = MapViewOfFile(section, FILE_MAP_READ, static_cast<DWORD>(aligned >> 32),
                             static_cast<DWORD>(aligned & 0xFFFFFFFF), mapped);
  const DWORD error = GetLastError();
  CloseHandle(section);
  if (!base) throw IoError(static_cast<int>(error));
  MappedView view;
  view.base_ = base;
  view.mapped_ = mapped;
  view.data_ = static_cast<const char*>(base) + lead;
  view.size_ = size;
  return view;
}

}  // namespace engine::files
