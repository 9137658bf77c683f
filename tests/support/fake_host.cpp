/*
 * Counts or stores first, then calls the test's hook if set; without onEvents the run continues.
 */
#include "support/fake_host.h"

namespace testing_support {

void FakeHost::SetProgressMaximum(std::int64_t maximum) {
  progressMaximum = maximum;
  if (onMaximum) onMaximum();
}

bool FakeHost::ProcessPendingEvents() {
  ++eventRounds;
  return onEvents ? onEvents(progressPosition) : true;
}

}  // namespace testing_support
