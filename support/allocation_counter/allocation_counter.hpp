#pragma once
// Counts every heap allocation of the program that links it: this library replaces the global
// operator new forms (all but the aligned ones, which keep their own matching pair). Benchmarks and
// tests use it to show that a steady-state path allocates nothing. Linking it into a program whose
// code calls AllocationCount() is what installs the counting operators.

namespace burrow {

// Allocations made so far through the global operator new.
long long AllocationCount();
// The same, by the calling thread only: what a frame allocates, without the work other threads
// happen to be doing meanwhile (the save writer finishing the level's first records, say).
long long ThreadAllocationCount();

}  // namespace burrow
