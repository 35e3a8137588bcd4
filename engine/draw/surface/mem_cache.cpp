/*
 * Keeps byte blocks in a map under one mutex, which each public method holds from start to end. A
 * put creates an entry that is already locked, readers add locks, and each unlock removes one and
 * may extend the expiry. Only a put frees entries.
 */
#include "draw/surface/mem_cache.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "base/strings.h"

namespace plotwerk {

MemCache& MemCache::instance() {
    static MemCache cache;
    return cache;
}

bool MemCache::putAndLockBlock(const char* name, nqv::ostrstream& output, int64_t now) {
    const std::lock_guard lock(mutex_);
    // Runs before the lookup, so an expired entry no longer occupies its name.
    garbageCollect(now);
    if (isNullOrEmpty(name) || output.block().empty()) return false;
    const auto [position, isNew] = entries_.try_emplace(name);
    // Moved only for a new entry; a taken name leaves `output` as it was.
    if (isNew) position->second.bytes = std::move(output);
    return isNew;
}

MemBlock MemCache::getAndLockBlock(const char* name) {
    const std::lock_guard lock(mutex_);
    Entry* entry = find(name);
    if (!entry) return {};
    ++entry->lockCount;
    // Used after the mutex is released: the lock count keeps the entry, and map entries do not
    // move.
    return entry->bytes.block();
}

void MemCache::unlockBlock(const char* name, int64_t expiry) {
    const std::lock_guard lock(mutex_);
    if (Entry* entry = find(name)) {
        // One release too many must not cancel the lock of the next reader.
        entry->lockCount = std::max(entry->lockCount - 1, 0);
        entry->expiry = std::max(entry->expiry, expiry);
    }
}

std::string MemCache::listCache() const {
    const std::lock_guard lock(mutex_);
    std::string listing;
    for (const auto& [name, entry] : entries_) {
        const MemBlock block = entry.bytes.block();
        char line[256];
        // Cutting the name to 128 characters leaves room for the numbers.
        std::snprintf(line, sizeof line, "%.128s|%p|%d|%" PRId64 "|%d", name.c_str(),
                      static_cast<const void*>(block.data), block.len, entry.expiry, entry.lockCount);
        if (!listing.empty()) listing += ',';
        listing += line;
    }
    return listing;
}

void MemCache::garbageCollect(int64_t now) {
    std::erase_if(entries_, [now](const auto& item) { return item.second.lockCount == 0 && item.second.expiry < now; });
}

MemCache::Entry* MemCache::find(const char* name) {
    const auto found = entries_.find(orEmpty(name));
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace plotwerk
