// libFuzzer's way into a target, and a heap that refuses large blocks as a 32-bit host's does.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "base/scoped_value.h"
#include "fuzz/support/target.h"

namespace {

/// Asking for more is no fault, since a caller may order a huge picture; the engine must survive the refusal.
constexpr std::size_t kLargestBlock = 4 << 20;

/// libFuzzer takes larger blocks for itself, between the runs.
constinit thread_local bool isRunning = false;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return size <= kLargestBlock || !isRunning ? std::malloc(size) : nullptr;
}

void* operator new(std::size_t size) {
    if (void* const block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) try {
    const plotwerk::ScopedValue running(isRunning, true);
    plotwerk::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
} catch (const std::bad_alloc&) {
    return 0;
}
