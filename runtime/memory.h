// Raw memory for what crosses into C code. Nothing here throws: failure is a null result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace plotwerk {

/// Zero-filled; null for a size outside 1 to 0x7FFFFFFF.
void* AllocateClearMemory(int64_t size);
inline void* ReallocateMemory(void* block, std::size_t size) { return std::realloc(block, size); }
inline void FreeMemoryNow(void* block) { std::free(block); }
inline void MoveMemory(void* to, const void* from, std::size_t size) { std::memmove(to, from, size); }
inline void FillMemory(void* block, uint8_t byte, std::size_t size) { std::memset(block, byte, size); }
inline void ClearMemory(void* block, std::size_t size) { FillMemory(block, 0, size); }

/// A growable block that knows its size. The data follows this header.
struct HandleHeader {
    int32_t size;
};
using Handle = HandleHeader*;

/// Zero-filled; null for a size outside 0 to 0x7FFFFFFF.
Handle allocateHandle(int64_t size);
/// An impossible size frees the handle. When memory runs out the result is null too, but the old handle stays valid.
Handle resizeHandle(Handle handle, int64_t size);
inline int getHandleSize(Handle handle) { return handle ? handle->size : 0; }
inline void* lockHandle(Handle handle) { return handle ? handle + 1 : nullptr; }
inline void unlockHandle(Handle) {}
inline void freeHandle(Handle handle) { std::free(handle); }

}  // namespace plotwerk
