#pragma once
// Counts the heap allocations of the whole program (operator new), so that a benchmark can report
// the allocations of one iteration. Link allocationcount.cpp into the benchmark.

#include <cstdint>

uint64_t allocationCount();
