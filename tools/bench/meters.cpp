/*
 * Measures a thread's CPU time, its requests to the heap and the memory that the process has in
 * use. The allocation functions here add one to a counter of the calling thread and hand the
 * request on to glibc. The counter is never reset, so a caller reads it before and after some work
 * and takes the difference.
 */
#include "bench/meters.h"

#include <malloc.h>

#include <ctime>

namespace {
// One for each thread, so counting needs no lock.
thread_local long allocations = 0;
}  // namespace

// A program's own malloc takes the place of the C library's everywhere, in operator new too. Sanitizers bring theirs.
#ifndef SPADES_SANITIZED
// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);

void* malloc(std::size_t bytes) noexcept {
    ++allocations;
    return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
    ++allocations;
    return __libc_calloc(count, bytes);
}

void* realloc(void* memory, std::size_t bytes) noexcept {
    ++allocations;
    return __libc_realloc(memory, bytes);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
#endif

namespace spades::bench {
namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

long allocationCount() {
    return allocations;
}

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that glibc maps on their own are not in uordblks, so hblkhd adds them.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace spades::bench
