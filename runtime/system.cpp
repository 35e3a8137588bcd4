/*
 * Opens shared libraries by name, path text or folder item, and reads the clock as seconds or
 * ticks.
 */
#include "runtime/system.h"

#include <dlfcn.h>

#include <ctime>

#include "base/numeric.h"
#include "base/strings.h"
#include "runtime/rb_path.h"
#include "runtime/rb_text.h"

namespace plotwerk {
namespace {

/// Without a name `dlopen` would give the main program.
void* openNamed(const char* path, int flags) { return isNullOrEmpty(path) ? nullptr : dlopen(path, flags); }

}  // namespace

void* dlopenMulti(const char* const* names) {
    for (; names && *names; ++names) {
        // `RTLD_NOW` resolves undefined functions at once, so a library that lacks one fails here
        // and the next name is tried.
        if (void* const library = openNamed(*names, RTLD_NOW)) return library;
    }
    return nullptr;
}

// The temporary, and with it the path, lives until `openNamed` has returned.
void* dlOpen(REALfolderItemStruct* item, int flags) { return openNamed(rbPath(item).GetUnixPath(), flags); }

void* dlOpen(REALstringStruct* path, int flags) { return openNamed(rbText(path).GetUTF8(), flags); }

double LinuxGetTime() {
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int64_t TickCount() {
    constexpr int kTicksPerSecond = 60;
    // 2.51 seconds are 150.6 ticks, which truncate to 150.
    return truncToInt64(LinuxGetTime() * kTicksPerSecond);
}

}  // namespace plotwerk
