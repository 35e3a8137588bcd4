// What the three classes with data symbols share.
#pragma once

#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {

constexpr Tag requiredSurface(const char* name) { return required(name, "drawarea is nil"); }

/// Makes a surface that shows the picture, and keeps it for as long as the chart lives.
template <class Handle, void (*kSetSymbol)(Handle*, const DrawArea*)>
void setPictureSymbol(Wrapped<Handle> target, const RBIntArray& picture) {
    if (picture.values.empty()) return;
    DrawArea* const surface = CDrawArea_create();
    target->lifetime()->keep(own(surface));
    const int pattern = CDrawArea_patternColor(surface, picture.values.data(), countOf(picture.values), picture.height, 0, 0);
    CDrawArea_setSize(surface, picture.width, picture.height, pattern);
    kSetSymbol(target, surface);
}

template <class Handle, void (*kSetSymbol)(Handle*, const DrawArea*)>
constexpr Row pictureSymbolMethod = method<setPictureSymbol<Handle, kSetSymbol>,
                                           "setDataSymbol(pic as Picture)",
                                           required("pic", "Picture parameter is nil"), consoleIfSupported>;

}  // namespace plotwerk::plugin
