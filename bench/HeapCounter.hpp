#pragma once
// Heap allocations made by the whole process so far: the benchmark program
// puts its own malloc, calloc, realloc and the aligned allocators in front
// of the C library's, so what SDL, libstdc++ and every other library
// allocate is counted too (operator new ends in malloc).
extern "C" void pimo_heap_traced();

namespace pimo::bench {

// Whether allocations are counted: the counter stands aside under the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kHeapCounted = false;
#else
inline constexpr bool kHeapCounted = true;
#endif

long long HeapAllocations();
// While on, every allocation also calls pimo_heap_traced(), where a debugger
// can stop to show who allocates (gdb: break pimo_heap_traced, then bt).
void TraceAllocations(bool on);

}  // namespace pimo::bench
