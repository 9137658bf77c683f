/*
 * Builds an IoError's message from the number that it also keeps.
 */
#include "engine/errors.h"

#include "engine/file_system.h"

namespace engine {

IoError::IoError(int errnum) : AppError(files::ErrorText(errnum)), code_(errnum) {}

}  // namespace engine
