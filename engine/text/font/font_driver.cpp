/*
 * Keeps one font driver for the process behind a mutex, with a per-thread flag by which `shared`
 * asserts that its caller holds the lock.
 */
#include "text/font/font_driver.h"

#include <cassert>

#include "draw/draw_area.h"
#include "text/font/libttf_font_driver.h"

namespace plotwerk {
namespace {

constinit nqv::Mutex fontMutex;
constinit thread_local bool holdsFontLock = false;

}  // namespace

FontLock::FontLock() : guard_(fontMutex) { holdsFontLock = true; }

// The flag is cleared before `guard_` unlocks, as members are destroyed after this body.
FontLock::~FontLock() { holdsFontLock = false; }

bool FontDriver::isSync() { return holdsFontLock; }

FontDriver& FontDriver::shared() {
    assert(isSync());
    static const std::unique_ptr<FontDriver> driver =
        createLibTTFFontDriver(DrawArea::getFontSearchPath(), DrawArea::getCustomFontSearchPath());
    return *driver;
}

}  // namespace plotwerk
