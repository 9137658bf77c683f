// The file layer on Windows: the wide (UTF-16) functions, reached from UTF-8 paths, so that every
// name the file dialog can return opens, whatever the system's code page.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <climits>

#include "engine/errors.h"
#include "engine/file_system.h"

namespace engine::files {
namespace {

// File keeps its handle as a std::intptr_t, so that its header needs no windows.h; the system
// calls take it through this cast.
HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Must run before any other system call on this thread, which could overwrite the last error.
[[noreturn]] void ThrowLastError() {
  throw IoError(static_cast<int>(GetLastError()));
}

// The path in UTF-16. Bytes that are not UTF-8 can't name a file: the name is refused, never
// read as another name.
std::wstring Wide(const std::string& path) {
  if (path.empty()) return {};
  // Called twice: first without a buffer to learn the length in UTF-16 units, then to fill it. The
  // path's length is passed, so no terminator is counted: a two-byte "é" followed by ".adi" is 6
  // bytes and gives 5 units.
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                       static_cast<int>(path.size()), nullptr, 0);
  if (size <= 0) throw IoError(ERROR_INVALID_NAME);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                      wide.data(), size);
  // The system reads the name up to its first NUL, so a NUL inside would open a shorter name than
  // the one given.
  if (wide.find(L'\0') != std::wstring::npos) throw IoError(ERROR_INVALID_NAME);
  return wide;
}

// Opens `path`; INVALID_HANDLE_VALUE with the error left in GetLastError().
HANDLE OpenHandle(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  return CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

std::intptr_t Checked(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError();
  return reinterpret_cast<std::intptr_t>(handle);
}

// The handle, or nothing when no file is at `path` in a folder that exists.
std::optional<std::intptr_t> OpenExisting(const std::string& path, DWORD access, DWORD share) {
  const HANDLE handle = OpenHandle(path, access, share, OPEN_EXISTING);
  // A missing folder gives ERROR_PATH_NOT_FOUND instead, which Checked throws with the other
  // failures.
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
  return Checked(handle);
}

// Splits an offset into the two 32-bit halves that the system takes: 0x100000005 becomes Offset 5
// and OffsetHigh 1.
OVERLAPPED At(std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return at;
}

// The system counts a transfer in 32 bits, so one call moves at most 1 GiB. WriteAt, Write and
// ReadAt loop for the rest; Read makes one call and may return less than was asked.
DWORD Chunk(size_t size) {
  return static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
}

}  // namespace

std::string ErrorText(int error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
      return "File not found";
    case ERROR_PATH_NOT_FOUND:
      return "Invalid filename";
    case ERROR_TOO_MANY_OPEN_FILES:
      return "Too many open files";
    case ERROR_ACCESS_DENIED:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(error);
  }
}

// ErrorText has no text of its own for this number, 38, so the user sees "I/O error 38".
int UnexpectedEndError() {
  return ERROR_HANDLE_EOF;
}

File& File::operator=(File&& other) noexcept {
  // Assigning a file to itself would otherwise close the handle that it goes on holding.
  if (this != &other) {
    if (isOpen()) CloseHandle(Handle(handle_));
    handle_ = other.handle_;
    other.handle_ = kClosed;
  }
  return *this;
}

File::~File() {
  if (isOpen()) CloseHandle(Handle(handle_));
}

size_t File::Read(char* buffer, size_t size) {
  DWORD got = 0;
  if (!ReadFile(Handle(handle_), buffer, Chunk(size), &got, nullptr)) ThrowLastError();
  return got;
}

size_t File::ReadAt(char* buffer, size_t size, std::int64_t offset) {
  size_t done = 0;
  while (done < size) {
    // Files are opened here without FILE_FLAG_OVERLAPPED, so the call finishes before it returns
    // and the structure serves only to carry the offset. The file's current position still moves,
    // and a later Read or Write would start from there.
    OVERLAPPED at = At(offset + static_cast<std::int64_t>(done));
    DWORD got = 0;
    if (!ReadFile(Handle(handle_), buffer + done, Chunk(size - done), &got, &at)) {
      // With an offset given, a read that starts at the end of the file fails with this error,
      // where a plain read succeeds with 0 bytes. Both end the loop and return what was read so
      // far.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      ThrowLastError();
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

void File::WriteAt(const char* data, size_t size, std::int64_t offset) {
  while (size > 0) {
    OVERLAPPED at = At(offset);
    DWORD put = 0;
    if (!WriteFile(Handle(handle_), data, Chunk(size), &put, &at)) ThrowLastError();
    // A write that succeeds without taking a byte would repeat forever, so it counts as a failure.
    if (put == 0) throw IoError(ERROR_WRITE_FAULT);
    data += put;
    offset += put;
    size -= put;
  }
}

void File::Write(const char* data, size_t size) {
  while (size > 0) {
    DWORD put = 0;
    if (!WriteFile(Handle(handle_), data, Chunk(size), &put, nullptr)) ThrowLastError();
    if (put == 0) throw IoError(ERROR_WRITE_FAULT);
    data += put;
    size -= put;
  }
}

std::int64_t File::Size() {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(Handle(handle_), &size)) ThrowLastError();
  return size.QuadPart;
}

bool File::IsFolder() {
  BY_HANDLE_FILE_INFORMATION info{};
  // A failed query answers false and doesn't throw.
  return GetFileInformationByHandle(Handle(handle_), &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void File::Truncate(std::int64_t size) {
  // The new end is given outright, so the current position is neither used nor moved, as it would
  // have to be for SetEndOfFile.
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  if (!SetFileInformationByHandle(Handle(handle_), FileEndOfFileInfo, &end, sizeof end))
    ThrowLastError();
}

void File::Sync() {
  if (!FlushFileBuffers(Handle(handle_))) ThrowLastError();
}

void File::Close() {
  const HANDLE handle = Handle(handle_);
  // Marked closed before the call, so that when the close fails and this throws, the destructor
  // doesn't close the handle a second time.
  handle_ = kClosed;
  if (!CloseHandle(handle)) ThrowLastError();
}

File OpenToRead(const std::string& path) {
  return File(Checked(OpenHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)));
}

std::optional<File> OpenExistingToRead(const std::string& path) {
  const std::optional<std::intptr_t> handle = OpenExisting(path, GENERIC_READ, FILE_SHARE_READ);
  if (!handle) return std::nullopt;
  return File(*handle);
}

std::optional<File> OpenExistingToUpdate(const std::string& path) {
  const std::optional<std::intptr_t> handle =
      OpenExisting(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
  if (!handle) return std::nullopt;
  return File(*handle);
}

File CreateNew(const std::string& path) {
  return File(Checked(OpenHandle(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW)));
}

bool IsFile(const std::string& path) {
  try {
    // A path that Wide refuses throws IoError, which here only means that no such file exists.
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  } catch (const IoError&) {
    return false;
  }
}

std::string FinalLinkTarget(const std::string& path) {
  // Creating a file through a link is left to the system here.
  return path;
}

bool Remove(const std::string& path) {
  try {
    return DeleteFileW(Wide(path).c_str()) != 0;
  } catch (const IoError&) {
    return false;
  }
}

File CreateTempBeside(const std::string& path, std::string& tempPath) {
  // A name of its own beside the file: the file's name with a counter and the process number.
  for (unsigned attempt = 0;; ++attempt) {
    // For "log.adi" in process 1234 the first name tried is "log.adi.1234.0.tmp". The name stays
    // in the path's folder, and so normally on its volume, which Replace needs.
    tempPath =
        path + "." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(attempt) + ".tmp";
    // CREATE_NEW never opens a file that is already there, and a share mode of 0 keeps others from
    // opening this one until it is closed.
    const HANDLE handle = OpenHandle(tempPath, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW);
    if (handle != INVALID_HANDLE_VALUE) return File(reinterpret_cast<std::intptr_t>(handle));
    // Only a name already taken is worth another try. Attempts run from 0 to 100, so after 101
    // taken names the error is thrown.
    if (GetLastError() != ERROR_FILE_EXISTS || attempt == 100) ThrowLastError();
  }
}

void Replace(const std::string& from, const std::string& to) {
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
  // MOVEFILE_WRITE_THROUGH holds the call until the move has reached the disk.
  if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowLastError();
  }
}

}  // namespace engine::files
