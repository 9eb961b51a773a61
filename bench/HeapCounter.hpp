#pragma once
// Heap allocations made through operator new in this program so far; the
// benchmark program replaces the global operator new to count them.
namespace pimo::bench {

long long HeapAllocations();

}  // namespace pimo::bench
