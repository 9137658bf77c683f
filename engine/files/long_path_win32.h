#pragma once

#include <string>

namespace engine::files {

// The form of `path` that Windows takes however long it is: a path whose full form (made
// absolute against the current folder, with backslashes and "." and ".." resolved) may be too
// long for the system's usual limit (a folder's path of 248 UTF-16 units and more, a file's of
// 260) is given in that full form with the extended-length prefix "\\?\" ("\\?\UNC\" for a
// network path); a path whose full form is short, and one already extended, stay as they are.
std::wstring ExtendedPath(const std::wstring& path);

}  // namespace engine::files
