#pragma once

#include <string>

namespace engine::files {

// The form of `path` that Windows takes however long it is: a path that may be too long for the
// system's usual limit (a folder's path of 248 UTF-16 units and more, a file's of 260) is made
// absolute, with backslashes and "." and ".." resolved, and given the extended-length prefix
// "\\?\" ("\\?\UNC\" for a network path); a short path, and one already in that form, stay as
// they are.
std::wstring ExtendedPath(const std::wstring& path);

}  // namespace engine::files
