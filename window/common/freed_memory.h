#pragma once

#include <thread>
#include <utility>

#include "engine/base/freed_memory.h"

namespace window {

using engine::ReturnFreedMemory;

// Frees what it is given on a thread of its own, one thing after another, and then hands the
// freed memory back to the system: the list or the result of a run of millions of values takes
// some tenths of a second to free, which the window spends serving its events instead.
class MemoryRelease {
 public:
  MemoryRelease() = default;
  MemoryRelease(const MemoryRelease&) = delete;
  MemoryRelease& operator=(const MemoryRelease&) = delete;
  ~MemoryRelease() { Wait(); }

  // Takes `thing` and frees it, once what it was given before is freed.
  template <typename T>
  void Free(T thing) {
    Wait();
    thread_ = std::thread([thing = std::move(thing)]() mutable {
      { const T gone = std::move(thing); }
      ReturnFreedMemory();
    });
  }
  // Waits until everything it was given is freed.
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace window
