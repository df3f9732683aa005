#pragma once

#include <cstddef>
#include <functional>

namespace spades::bench {

/// The CPU time that this thread spends on `work`. A GL driver's own threads are left out, as a GPU would be.
[[nodiscard]] double millisecondsOf(const std::function<void()>& work);

/// How often this thread has asked the heap for memory so far, from C or C++. Under a sanitizer nothing is counted.
[[nodiscard]] long allocationCount();

/// The bytes that the process has allocated and not freed.
[[nodiscard]] std::size_t heapInUse();

}  // namespace spades::bench
