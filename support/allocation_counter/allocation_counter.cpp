#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> gAllocations{0};
thread_local long long tThreadAllocations = 0;
// Called through a pointer the compiler cannot see into, so it does not pair our free with new.
void (*volatile gFree)(void*) = std::free;

}  // namespace

long long burrow::AllocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}

long long burrow::ThreadAllocationCount() {
  return tThreadAllocations;
}

// Every replaceable form but the aligned ones, so whatever is allocated here is also freed here.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  ++tThreadAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  ++tThreadAllocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept {
  gFree(p);
}
void operator delete[](void* p) noexcept {
  gFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  gFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  gFree(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  gFree(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  gFree(p);
}
