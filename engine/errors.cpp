#include "engine/errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace engine {

IoError::IoError(int errnum) : AppError(IoErrorText(errnum)), code_(errnum) {}

std::string IoErrorText(int errnum) {
  switch (errnum) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(errnum);
  }
}

void ThrowOpenError(int errnum, const std::string& path) {
  if (errnum == ENOENT) {
    const auto slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) errnum = ENOTDIR;
  }
  throw IoError(errnum);
}

}  // namespace engine
