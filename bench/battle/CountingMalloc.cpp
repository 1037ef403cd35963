/*
 * Replaces the C allocation functions and operator new and delete for the whole program with
 * wrappers that forward to glibc. While counting is on, they bump two process-wide atomic totals.
 * The totals are not reset here, so a caller measures a stretch of code by subtracting two
 * counts() results. When VARDEL_NO_ALLOC_COUNT is defined, just three stubs remain and counts()
 * returns zeros.
 */
#include "CountingMalloc.h"

#if defined(VARDEL_NO_ALLOC_COUNT)
// A sanitizer build: its allocator stays in charge and nothing is counted.
namespace alloc_count {
void setCounting(bool) {}
Counts counts() { return {}; }
void countedCall() {}
}  // namespace alloc_count
#else

#include <atomic>
#include <cstdlib>
#include <new>

// glibc's own entry points: the counting wrappers below forward to them.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {
// These three are constant-initialized, so the wrappers can already use them when something
// allocates before the static constructors run.
std::atomic<bool> gCounting{false};
std::atomic<uint64_t> gAll{0};
std::atomic<uint64_t> gCxx{0};
inline void count() {
  if (gCounting.load(std::memory_order_relaxed)) {
    gAll.fetch_add(1, std::memory_order_relaxed);
    alloc_count::countedCall();
  }
}
}  // namespace

namespace alloc_count {
// Kept as a real call: a debugger breaks here to see who allocates in a frame.
__attribute__((noinline)) void countedCall() { asm volatile(""); }
void setCounting(bool on) { gCounting.store(on); }
Counts counts() { return {gAll.load(), gCxx.load()}; }
}  // namespace alloc_count

extern "C" {
void* malloc(size_t n) {
  count();
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t s) {
  count();
  return __libc_calloc(n, s);
}
void* realloc(void* p, size_t n) {
  count();
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(size_t a, size_t n) {
  count();
  return __libc_memalign(a, n);
}
void* aligned_alloc(size_t a, size_t n) {
  count();
  return __libc_memalign(a, n);
}
int posix_memalign(void** out, size_t a, size_t n) {
  count();
  void* p = __libc_memalign(a, n);
  // The error is the return value, and *out is left as it was.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}

namespace {
void* countedNew(size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gCxx.fetch_add(1, std::memory_order_relaxed);
  // A zero-size new must still give a non-null pointer, which malloc(0) does not promise, hence
  // the one byte. The call lands in the malloc above, so one counted new adds 1 to gCxx there and
  // 1 to gAll.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* countedNewAligned(size_t n, std::align_val_t a) {
  if (gCounting.load(std::memory_order_relaxed)) gCxx.fetch_add(1, std::memory_order_relaxed);
  // __libc_memalign goes past the wrappers, so gAll has to be raised here to keep including the
  // C++ calls.
  count();
  if (void* p = __libc_memalign(static_cast<size_t>(a), n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) { return countedNew(n); }
void* operator new[](size_t n) { return countedNew(n); }
void* operator new(size_t n, std::align_val_t a) { return countedNewAligned(n, a); }
void* operator new[](size_t n, std::align_val_t a) { return countedNewAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
// glibc's free also takes blocks from memalign, so the aligned forms need no separate path.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

#endif  // VARDEL_NO_ALLOC_COUNT
