/*
 * Replaces the program's global operator new and delete so that every form ends in Take or Give,
 * which keep a running total of held bytes and its highest value. PeakHeap notes the total when it
 * is built and later reports how far the peak rose above it. The counters are atomic because any
 * thread may allocate.
 */
#include "counting_allocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

// Must not use new itself, or it would call itself. aligned_alloc gets a size rounded up to a
// multiple of the alignment: 40 bytes at 32 become 64. malloc(0) may return null, which would look
// like a failure, so it asks for 1 byte.
void* Take(std::size_t size, std::size_t align) {
  void* p = align > alignof(std::max_align_t)
                ? std::aligned_alloc(align, (size + align - 1) / align * align)
                : std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // The usable size, so that a delete without a size gives back exactly what was counted.
  std::size_t now = held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  std::size_t top = peak.load();
  // A failed exchange reloads `top`, so the loop ends once this total is stored or another thread
  // has stored one as high.
  while (now > top && !peak.compare_exchange_weak(top, now)) {
  }
  return p;
}

void Give(void* p) {
  if (!p) return;
  // Read before free, since the block's size can't be asked for afterwards.
  held.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return Take(n, 0); }
void* operator new[](std::size_t n) { return Take(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) { return Take(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Take(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Take(n, 0);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

namespace storage_test {

// Restarts the one shared peak, so measurements must not overlap.
PeakHeap::PeakHeap() : base_(held.load()) { peak.store(base_); }

std::size_t PeakHeap::Bytes() const {
  std::size_t top = peak.load();
  return top > base_ ? top - base_ : 0;
}

}  // namespace storage_test
