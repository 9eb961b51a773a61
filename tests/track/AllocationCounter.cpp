/*
 * Replaces the program's global operator new and delete so that tests can watch allocations. The
 * new forms end in Allocate, which puts a small header before the block and raises the counters;
 * the delete forms end in Free, which reads that header and lowers liveBytes. The two must agree
 * on the header layout, and neither may itself use operator new, which would recurse.
 */
#include "AllocationCounter.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace pimo::test {
// Constant-initialised, so the counters are ready even for allocations made by other static
// initialisers.
std::atomic<std::int64_t> AllocationCounter::allocations{0};
std::atomic<std::int64_t> AllocationCounter::frees{0};
std::atomic<std::int64_t> AllocationCounter::liveBytes{0};
}  // namespace pimo::test

// Each block carries its size in a header so that frees can be counted in bytes.
namespace {
using pimo::test::AllocationCounter;
// The header has to hold two std::size_t values and keep the block behind it aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size, std::size_t alignment) {
    // A wider alignment widens the header too, so the returned pointer stays aligned. For size 100
    // and alignment 64, the header is 64 and the total rounds up to 192, as aligned_alloc wants a
    // multiple of the alignment.
    const std::size_t header = alignment > kHeader ? alignment : kHeader;
    void* raw = alignment > kHeader ? std::aligned_alloc(alignment, ((size + header + alignment - 1) / alignment) * alignment)
                                    : std::malloc(size + header);
    if (!raw) return nullptr;
    auto* bytes = static_cast<unsigned char*>(raw) + header;
    reinterpret_cast<std::size_t*>(bytes)[-1] = size;
    reinterpret_cast<std::size_t*>(bytes)[-2] = header;
    ++AllocationCounter::allocations;
    // Counts the requested size, without header or rounding.
    AllocationCounter::liveBytes += static_cast<std::int64_t>(size);
    return bytes;
}

void Free(void* p) noexcept {
    // Deleting null is legal and isn't counted.
    if (!p) return;
    auto* bytes = static_cast<unsigned char*>(p);
    const std::size_t size = reinterpret_cast<std::size_t*>(bytes)[-1];
    const std::size_t header = reinterpret_cast<std::size_t*>(bytes)[-2];
    ++AllocationCounter::frees;
    AllocationCounter::liveBytes -= static_cast<std::int64_t>(size);
    // The stored header size leads back to the address the C library gave out, so the alignment
    // passed to delete isn't needed.
    std::free(bytes - header);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, kHeader); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kHeader); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kHeader); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, kHeader); }
void* operator new(std::size_t size, std::align_val_t al) { return AllocateOrThrow(size, static_cast<std::size_t>(al)); }
void* operator new[](std::size_t size, std::align_val_t al) { return AllocateOrThrow(size, static_cast<std::size_t>(al)); }
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(al));
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
