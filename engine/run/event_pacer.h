#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine {

// How long a run goes on between two servings of the window's pending events. 10 ms is more
// often than a 60 Hz screen shows a new frame and far below the delay a user notices after a
// click or a key (some 50 to 100 ms), so the window stays as responsive as when it served every
// line; and a serving with a repaint of the progress bar (about half a millisecond on an X11
// display) then costs at most a twentieth of the run.
inline constexpr std::chrono::nanoseconds kEventInterval = std::chrono::milliseconds(10);

// Decides, step by step (a line of the header, a record, a batch of records), when a run serves
// pending events: at the first step, then whenever the interval has passed since the last
// serving ended. The clock is read only once some kilobytes of input have gone by since its
// last reading, so that short steps pay next to nothing for the decision while the lateness it
// adds stays at the time those few kilobytes take. An interval of zero makes every step due.
class EventPacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit EventPacer(std::chrono::nanoseconds interval) : interval_(interval) {}

  // Called for every step with its length in bytes; true when events are due now.
  bool Due(std::size_t lineLength) {
    if (interval_ <= std::chrono::nanoseconds::zero()) return true;
    budget_ -= static_cast<std::int64_t>(lineLength) + 1;
    if (budget_ > 0) return false;
    budget_ = kBytesPerClockRead;
    return !served_ || Clock::now() - lastServed_ >= interval_;
  }
  // Called when a serving has ended.
  void Served() {
    served_ = true;
    if (interval_ > std::chrono::nanoseconds::zero()) lastServed_ = Clock::now();
  }

 private:
  static constexpr std::int64_t kBytesPerClockRead = 4096;

  std::chrono::nanoseconds interval_;
  std::int64_t budget_ = 0;
  bool served_ = false;
  Clock::time_point lastServed_{};
};

}  // namespace engine
