#pragma once
// Counts every allocation made through the global operator new of the game
// test program (the replacement lives in AllocationCounter.cpp).
#include <atomic>
#include <cstdint>

namespace pimo::test {

struct AllocationCounter {
    static std::atomic<std::int64_t> allocations;  // calls of operator new
    static std::atomic<std::int64_t> frees;        // calls of operator delete with memory
    static std::atomic<std::int64_t> liveBytes;    // requested bytes not yet freed

    static std::int64_t Live() { return allocations.load() - frees.load(); }
};

}  // namespace pimo::test
