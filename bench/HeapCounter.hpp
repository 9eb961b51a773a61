#pragma once
// Heap allocations made by the whole process so far: the benchmark program
// puts its own malloc, calloc, realloc and the aligned allocators in front
// of the C library's, so what SDL, libstdc++ and every other library
// allocate is counted too (operator new ends in malloc).
namespace pimo::bench {

long long HeapAllocations();

}  // namespace pimo::bench
