#include "runtime/picture/toolkits.h"

#include <dlfcn.h>

#include <optional>

#include "runtime/system.h"

namespace plotwerk {
namespace {

constexpr const char* kCairoNames[] = {"libcairo.so", "libcairo.so.2", "libcairo.so.2.10800.10", nullptr};
constexpr const char* kGtkNames[] = {"libgtk-x11-2.0.so",
                                     "libgtk-x11-2.0.so.0",
                                     "/usr/lib/libgtk-x11-2.0.so",
                                     "/usr/lib32/libgtk-x11-2.0.so",
                                     "/usr/lib/libgtk-x11-2.0.so.0",
                                     "/usr/lib32/libgtk-x11-2.0.so.0",
                                     nullptr};
constexpr const char* kGdkNames[] = {"libgdk-x11-2.0.so",
                                     "libgdk-x11-2.0.so.0",
                                     "/usr/lib/libgdk-x11-2.0.so",
                                     "/usr/lib32/libgdk-x11-2.0.so",
                                     "/usr/lib/libgdk-x11-2.0.so.0",
                                     "/usr/lib32/libgdk-x11-2.0.so.0",
                                     nullptr};

template <class Function>
bool find(void* library, const char* name, Function*& function) {
    function = library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    return function != nullptr;
}

std::optional<CairoFunctions> findCairo() {
    void* const library = dlopenMulti(kCairoNames);
    CairoFunctions cairo{};
    const bool isComplete = find(library, "cairo_get_target", cairo.getTarget) &&
                            find(library, "cairo_image_surface_get_data", cairo.getData) &&
                            find(library, "cairo_image_surface_get_width", cairo.getWidth) &&
                            find(library, "cairo_image_surface_get_height", cairo.getHeight) &&
                            find(library, "cairo_image_surface_get_stride", cairo.getStride) &&
                            find(library, "cairo_image_surface_get_format", cairo.getFormat) &&
                            find(library, "cairo_surface_mark_dirty", cairo.markDirty);
    return isComplete ? std::optional(cairo) : std::nullopt;
}

std::optional<GtkFunctions> findGtk() {
    void* const gtk = dlopenMulti(kGtkNames);
    void* const gdk = dlopenMulti(kGdkNames);
    GtkFunctions functions{};
    find(gdk, "gdk_unicode_to_keyval", functions.unicodeToKeyval);
    find(gdk, "gdk_keyval_to_unicode", functions.keyvalToUnicode);
    find(gdk, "gdk_pixbuf_new_from_data", functions.newFromData);
    find(gtk, "gtk_settings_get_default", functions.getDefaultSettings);
    find(gtk, "g_object_get", functions.getObjectProperties);
    const bool readsPictures = find(gdk, "gdk_pixbuf_get_pixels", functions.getPixels) &&
                               find(gdk, "gdk_pixbuf_get_rowstride", functions.getRowStride) &&
                               find(gdk, "gdk_pixbuf_get_from_drawable", functions.getFromDrawable) &&
                               find(gdk, "gdk_pixbuf_unref", functions.unref);
    return readsPictures ? std::optional(functions) : std::nullopt;
}

}  // namespace

const CairoFunctions* LoadCairo() {
    static const std::optional<CairoFunctions> cairo = findCairo();
    return cairo ? &*cairo : nullptr;
}

const GtkFunctions* LoadGTK() {
    static const std::optional<GtkFunctions> gtk = findGtk();
    return gtk ? &*gtk : nullptr;
}

}  // namespace plotwerk
