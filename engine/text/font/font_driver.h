#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/mutex.h"
#include "draw/glyph.h"
#include "text/font/font_names.h"

namespace plotwerk {

/// Finds fonts and hands out their faces.
class FontDriver {
public:
    /// The driver of the process, made on first use from the font search paths as they then are. Needs the font lock.
    static FontDriver& shared();
    /// Whether the calling thread holds the font lock.
    static bool isSync();

    virtual ~FontDriver() = default;

    /// The face of the named font (see `parseFontName`), else of a stand-in for it, else of the default font.
    /// Null when not even that is found.
    virtual std::shared_ptr<FontFace> getFace(std::string_view name, int faceIndex, FontSize size, double angle) = 0;

    /// Tells whether the font or a stand-in for it opens, bypassing the caches. Appends a line to `report` for each
    /// path tried.
    virtual bool openFace(std::string& report, std::string_view name, int faceIndex, FontSize size, double angle) = 0;
};

/// Holds the one lock that guards the shared driver, its faces and FreeType. It is not recursive. Finding faces and
/// fetching glyph images need it; reading and releasing them do not.
class FontLock {
public:
    FontLock();
    ~FontLock();

private:
    std::lock_guard<nqv::Mutex> guard_;
};

}  // namespace plotwerk
