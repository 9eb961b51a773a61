/*
 * Takes the place of glibc's allocation functions for the process: each replacement that allocates
 * adds one to a shared atomic counter, then hands over to the C library's own function, while free
 * passes through uncounted. HeapAllocations reads that counter, and TraceAllocations sets a flag
 * that makes Count call the breakpoint function as well. In an address-sanitizer build the
 * replacements are left out, so the counter stays at zero.
 */
#include "HeapCounter.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's own allocators, which glibc exports under these names.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<long long> g_allocations{0};
std::atomic<bool> g_traced{false};
void Count() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_traced.load(std::memory_order_relaxed)) pimo_heap_traced();
}
}  // namespace

// Kept out of line, with an empty asm the optimiser must respect, so a real call remains to break
// on.
extern "C" __attribute__((noinline)) void pimo_heap_traced() { asm volatile(""); }

long long pimo::bench::HeapAllocations() { return g_allocations.load(std::memory_order_relaxed); }

void pimo::bench::TraceAllocations(bool on) { g_traced.store(on, std::memory_order_relaxed); }

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    Count();
    return __libc_calloc(count, size);
}

// Counts calls, not growth: resizing or shrinking a block adds one too.
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}

void free(void* p) { __libc_free(p); }

void* memalign(std::size_t alignment, std::size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(std::size_t size) { return memalign(4096, size); }

// Rounds up to whole 4096-byte pages: 5000 becomes 8192.
void* pvalloc(std::size_t size) { return memalign(4096, (size + 4095) & ~static_cast<std::size_t>(4095)); }

}  // extern "C"
#endif
