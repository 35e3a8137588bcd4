// Shared libraries and the clock.
#pragma once

#include <cstdint>

#include "runtime/host_abi.h"

namespace plotwerk {

/// Opens the first library of a null-terminated list of names that loads; null when none does.
void* dlopenMulti(const char* const* names);
void* dlOpen(REALfolderItemStruct* item, int flags);
void* dlOpen(REALstringStruct* path, int flags);

/// Seconds of the monotonic clock.
double LinuxGetTime();
/// The same in the host's ticks, sixty to the second.
int64_t TickCount();

}  // namespace plotwerk
