#include "runtime/memory.h"

#include <limits>

namespace plotwerk {
namespace {

constexpr int64_t kMaxSize = std::numeric_limits<int32_t>::max();
constexpr int64_t kMaxResizedSize = 0x7FFFFFF0;

std::size_t withHeader(int64_t size) { return sizeof(HandleHeader) + static_cast<std::size_t>(size); }

Handle stamped(void* block, int64_t size) {
    const auto handle = static_cast<Handle>(block);
    if (handle) handle->size = static_cast<int32_t>(size);
    return handle;
}

}  // namespace

void* AllocateClearMemory(int64_t size) {
    return size > 0 && size <= kMaxSize ? std::calloc(static_cast<std::size_t>(size), 1) : nullptr;
}

Handle allocateHandle(int64_t size) {
    return size >= 0 && size <= kMaxSize ? stamped(std::calloc(withHeader(size), 1), size) : nullptr;
}

Handle resizeHandle(Handle handle, int64_t size) {
    if (size >= 0 && size <= kMaxResizedSize) return stamped(std::realloc(handle, withHeader(size)), size);
    freeHandle(handle);
    return nullptr;
}

}  // namespace plotwerk
