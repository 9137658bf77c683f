#include "bench_host.h"

#include <cstdio>
#include <cstdlib>

void BenchHost::SetProgressPosition(std::int64_t position) {
  const int shown = static_cast<int>(position * 1000 / maximum_);
  if (shown != shown_) {
    shown_ = shown;
    ++repaints_;
  }
}

void BenchHost::ShowError(const std::string& text) {
  std::fprintf(stderr, "run failed: %s\n", text.c_str());
  std::exit(1);
}
