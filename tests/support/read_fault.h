#pragma once

#include <cstddef>

namespace testing_support {

// Makes the program's own reads (those of the engine and data layers, linked with
// -Wl,--wrap=read and --wrap=pread) fail with EIO once `goodReads` more reads have succeeded, until
// ClearReadFault(). Reads of the libraries (Qt, the C++ runtime) are not touched.
void FailReadsAfter(int goodReads);
void ClearReadFault();

// Makes the program's own reads return at most `most` bytes each (0: as many as asked), as a
// pipe, a network share or a slow disk may.
void ShortReads(size_t most);

// How many bytes the program's own reads have returned since the last ResetBytesRead().
size_t BytesRead();
void ResetBytesRead();

}  // namespace testing_support
