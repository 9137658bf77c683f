#pragma once

#include <cstddef>

namespace testing_support {

// Makes the program's own reads (those of the engine and data layers, linked with
// -Wl,--wrap=read) fail with EIO once `goodReads` more reads have succeeded, until
// ClearReadFault(). Reads of the libraries (Qt, the C++ runtime) are not touched.
void FailReadsAfter(int goodReads);
void ClearReadFault();

}  // namespace testing_support
