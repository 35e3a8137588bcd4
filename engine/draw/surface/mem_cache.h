#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/mutex.h"
#include "base/stream.h"

namespace plotwerk {

/// Finished outputs by name, for any thread to fetch. A block lives while it is locked and until it has expired, and
/// is freed by the next put after that. Times are in seconds, on any one clock.
class MemCache {
public:
    /// The cache behind `DrawArea::cacheOutput`.
    static MemCache& instance();

    /// Takes the bytes out of `output`, locked once. Leaves them there and returns false when there are none, or when
    /// the name is empty or taken.
    bool putAndLockBlock(const char* name, nqv::ostrstream& output, int64_t now);
    /// Empty for an unknown name.
    MemBlock getAndLockBlock(const char* name);
    /// Keeps the block until `expiry` at least.
    void unlockBlock(const char* name, int64_t expiry);
    std::string listCache() const;

private:
    struct Entry {
        nqv::ostrstream bytes;
        int64_t expiry = 0;
        int lockCount = 1;
    };

    void garbageCollect(int64_t now);
    Entry* find(const char* name);

    mutable nqv::Mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace plotwerk
