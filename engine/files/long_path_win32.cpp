#include "engine/files/long_path_win32.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace engine::files {
namespace {

// The longest path that every function takes in its usual form: folders are held to 12 units
// fewer than files (room for an 8.3 name), and the rest must fit in either.
constexpr size_t kUsualLimit = MAX_PATH - 12;

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::wstring ExtendedPath(const std::wstring& path) {
  if (StartsWith(path, L"\\\\?\\")) return path;
  // The system's own rules make the path absolute and resolve "/", "." and "..". The length
  // that matters is the full path's: a short relative or drive-relative name ("sub\\log.adi",
  // "D:log.adi") in a deep current folder is a long path.
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  if (full.size() < kUsualLimit) return path;
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace engine::files
