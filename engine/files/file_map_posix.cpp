// Views of files on POSIX systems. A view's page that the file no longer reaches (another
// program shortened it) raises SIGBUS when read: the guard below puts a page of zeros in its
// place and notes the failure in the view, so that the reading goes on to its next check instead
// of the program ending.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>

#include "engine/files/file_map.h"
#include "engine/files/io_error.h"

namespace engine::files {
namespace {

// The views under guard: where each begins and ends, and whether a read of it failed.
constexpr int kGuards = 64;
std::atomic<std::uintptr_t> guardBegin[kGuards];
std::atomic<std::uintptr_t> guardEnd[kGuards];
std::atomic<bool> guardFailed[kGuards];
struct sigaction previousAction;

size_t PageSize() {
  static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (int i = 0; i < kGuards; ++i) {
    const std::uintptr_t begin = guardBegin[i].load(std::memory_order_acquire);
    const std::uintptr_t end = guardEnd[i].load(std::memory_order_acquire);
    if (begin <= 1 || address < begin || address >= end) continue;
    // Zeros from the failed page to the view's end; the read is made again and finds them.
    const std::uintptr_t page = address & ~(static_cast<std::uintptr_t>(PageSize()) - 1);
    const int saved = errno;
    mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    errno = saved;
    guardFailed[i].store(true, std::memory_order_release);
    return;
  }
  // Not a view of ours: what would have happened without the guard.
  if (previousAction.sa_flags & SA_SIGINFO) {
    previousAction.sa_sigaction(signal, info, context);
  } else if (previousAction.sa_handler != SIG_IGN && previousAction.sa_handler != SIG_DFL) {
    previousAction.sa_handler(signal);
  } else {
    sigaction(SIGBUS, &previousAction, nullptr);  // the read is made again and ends the program
  }
}

void InstallGuard() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previousAction);
  });
}

// Puts [begin, end) under guard; -1 when every place is taken (the view then goes unguarded, as
// a read of it would go without the mapping).
int Guard(std::uintptr_t begin, std::uintptr_t end) {
  InstallGuard();
  for (int i = 0; i < kGuards; ++i) {
    std::uintptr_t free = 0;
    // Taken first (a begin of 1 guards nothing), then filled in.
    if (!guardBegin[i].compare_exchange_strong(free, 1, std::memory_order_acq_rel)) continue;
    guardFailed[i].store(false, std::memory_order_relaxed);
    guardEnd[i].store(end, std::memory_order_relaxed);
    guardBegin[i].store(begin, std::memory_order_release);
    return i;
  }
  return -1;
}

}  // namespace

MappedView::MappedView(MappedView&& other) noexcept {
  *this = std::move(other);
}

MappedView& MappedView::operator=(MappedView&& other) noexcept {
  if (this != &other) {
    Release();
    base_ = other.base_;
    mapped_ = other.mapped_;
    data_ = other.data_;
    size_ = other.size_;
    guard_ = other.guard_;
    other.base_ = nullptr;
    other.guard_ = -1;
  }
  return *this;
}

MappedView::~MappedView() {
  Release();
}

void MappedView::Release() {
  if (!base_) return;
  if (guard_ >= 0) guardBegin[guard_].store(0, std::memory_order_release);
  munmap(base_, mapped_);
  base_ = nullptr;
  guard_ = -1;
}

bool MappedView::Failed() const {
  return guard_ >= 0 && guardFailed[guard_].load(std::memory_order_acquire);
}

bool CanMap(File& file) {
  void* page = mmap(nullptr, PageSize(), PROT_READ, MAP_SHARED, static_cast<int>(file.handle_), 0);
  if (page == MAP_FAILED) return false;
  munmap(page, PageSize());
  return true;
}

MappedView MapView(File& file, std::int64_t offset, size_t size) {
  const int fd = static_cast<int>(file.handle_);
  const std::int64_t aligned = offset & ~static_cast<std::int64_t>(PageSize() - 1);
  const size_t lead = static_cast<size_t>(offset - aligned);
  const size_t mapped = lead + (size == 0 ? 1 : size);
  int flags = MAP_SHARED;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;  // the pages in place at once, not one fault each
#endif
  void* base = mmap(nullptr, mapped, PROT_READ, flags, fd, aligned);
  if (base == MAP_FAILED) throw IoError(errno);
  // The bytes after the view, read in meanwhile for the next one.
  posix_fadvise(fd, offset + static_cast<std::int64_t>(size), static_cast<off_t>(size),
                POSIX_FADV_WILLNEED);
  MappedView view;
  view.base_ = base;
  view.mapped_ = mapped;
  view.data_ = static_cast<const char*>(base) + lead;
  view.size_ = size;
  const auto begin = reinterpret_cast<std::uintptr_t>(base);
  view.guard_ = Guard(begin, begin + ((mapped + PageSize() - 1) & ~(PageSize() - 1)));
  return view;
}

}  // namespace engine::files
