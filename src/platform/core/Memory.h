#pragma once
// How the process keeps the memory its lists free.
//
// A list of a large file (500,000 articles, 100,000 invoices) holds its
// lines and keys in blocks of tens of megabytes. Left to itself the C library
// hands every block over 32 MB straight back to the system when it is freed,
// so the next search gets fresh pages and pays a page fault for every 4 KB
// of them: the cost per record of a list ten times larger grew three to six
// times. Kept in the heap instead, the next list reuses them, as a smaller
// list's blocks always were.
namespace platform {

// Blocks below this size come from the heap, whatever their size.
inline constexpr unsigned long kHeapBlockLimit = 1024UL * 1024 * 1024;
// Free memory at the top of the heap is given back to the system only past
// this much: a large list's blocks wait there for the next list.
inline constexpr unsigned long kKeptFreeMemory = 256UL * 1024 * 1024;

// Sets the policy above; called once at start-up by the program (and by
// anything that measures it). False when the C library does not take it.
bool keepListMemory();

} // namespace platform
