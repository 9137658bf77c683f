/*
 * Fixes an error's message text at construction.
 */
#include "engine/files/io_error.h"

#include "engine/files/file_system.h"

namespace engine {

// On POSIX, ENOENT becomes "File not found".
IoError::IoError(int errnum) : AppError(files::ErrorText(errnum)), code_(errnum) {}

}  // namespace engine
