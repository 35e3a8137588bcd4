// The desktop host's graphics libraries. They are loaded when a picture first needs them, never linked, so that the
// plug-in also loads on a server without them.
#pragma once

#include <cstdint>

namespace plotwerk {

struct CairoContext;
struct CairoSurface;
struct GdkDrawable;
struct GdkPixbuf;

struct CairoFunctions {
    CairoSurface* (*getTarget)(CairoContext*);
    uint8_t* (*getData)(CairoSurface*);
    int (*getWidth)(CairoSurface*);
    int (*getHeight)(CairoSurface*);
    int (*getStride)(CairoSurface*);
    int (*getFormat)(CairoSurface*);
    void (*markDirty)(CairoSurface*);
};

struct GtkFunctions {
    uint8_t* (*getPixels)(GdkPixbuf*);
    int (*getRowStride)(GdkPixbuf*);
    GdkPixbuf* (*getFromDrawable)(GdkPixbuf* destination, GdkDrawable*, void* colorMap, int sourceX, int sourceY,
                                  int destinationX, int destinationY, int width, int height);
    void (*unref)(GdkPixbuf*);

    // These may be null.
    unsigned (*unicodeToKeyval)(uint32_t);
    uint32_t (*keyvalToUnicode)(unsigned);
    GdkPixbuf* (*newFromData)(const uint8_t*, int colorSpace, int hasAlpha, int bitsPerSample, int width, int height,
                              int stride, void (*release)(uint8_t*, void*), void* releaseData);
    void* (*getDefaultSettings)();
    void (*getObjectProperties)(void* object, const char* firstName, ...);
};

// Null when the library is missing. The first answer stands for the life of the process.
const CairoFunctions* LoadCairo();
const GtkFunctions* LoadGTK();

}  // namespace plotwerk
