#pragma once

namespace engine {

// Hands the memory that the program has freed back to the system where the allocator keeps it
// (glibc keeps what lay among other allocations, and what threads that are gone freed in their
// own arenas); elsewhere nothing happens.
void ReturnFreedMemory();

}  // namespace engine
