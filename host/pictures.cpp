// A picture's pixels always lie in its `Image`. Locking wraps them as a row table, a real cairo surface or a real
// GDK drawable, whichever this host has.
#include <dlfcn.h>

#include "base/color.h"
#include "host/entries.h"
#include "host/objects.h"

namespace plotwerk::host {
namespace {

constexpr const char* kCairo = "libcairo.so.2";
constexpr const char* kGdk = "libgdk-x11-2.0.so.0";
constexpr uint32_t kOpaque = 0xFF000000;
constexpr int kDepth = 32;

// Finds the function at run time, so the program needs cairo or GDK only when it uses such
// pictures. The C signature is deduced from Result and the arguments, so callers must pass exactly
// the types that the function takes.
template <class Result = void*, class... Arguments>
Result callIn(const char* library, const char* name, Arguments... arguments) {
    void* const function = dlsym(dlopen(library, RTLD_NOW | RTLD_NODELETE), name);
    if (!function) abortHost(dlerror());
    return reinterpret_cast<Result (*)(Arguments...)>(function)(arguments...);
}

// Needs a picture that setImage has filled, because the property is null before that.
bool hasAlphaChannel(const Content& picture) { return picture.property("HasAlphaChannel")->toBool(); }

std::shared_ptr<void> wrapAsRowTable(Image& image) {
    struct Table : RowTableBitmap {
        std::vector<uint8_t*> rowStarts;
    };
    const auto table = std::make_shared<Table>();
    // The row starts point into image.pixels, which must not be reallocated while the lock lasts.
    // An image 3 wide and 2 high has rows at pixels 0 and 3; an empty one has no rows.
    for (std::size_t start = 0; start < image.pixels.size(); start += image.width) {
        table->rowStarts.push_back(reinterpret_cast<uint8_t*>(&image.pixels[start]));
    }
    table->width = image.width;
    table->height = image.height;
    table->pixels = image.pixels.data();
    table->rows = table->rowStarts.data();
    // The cast makes the stored address that of the RowTableBitmap, which lockPicture puts in the
    // description. The shared pointer still destroys the whole Table, row starts included.
    return std::static_pointer_cast<RowTableBitmap>(table);
}

std::shared_ptr<void> wrapAsCairoContext(Image& image, bool hasAlpha) {
    constexpr int kFormatARGB32 = 0;
    constexpr int kFormatRGB24 = 1;
    void* const surface = callIn(kCairo, "cairo_image_surface_create_for_data", image.pixels.data(),
                                 hasAlpha ? kFormatARGB32 : kFormatRGB24, image.width, image.height, image.width * 4);
    void* const context = callIn(kCairo, "cairo_create", surface);
    // The context holds its own reference to the surface, so the surface lives until
    // cairo_destroy.
    callIn<void>(kCairo, "cairo_surface_destroy", surface);
    return {context, [](void* unused) { callIn<void>(kCairo, "cairo_destroy", unused); }};
}

// Copies the pixels into a server-side pixmap, whereas the other two forms work directly on
// image.pixels.
std::shared_ptr<void> copyToGdkDrawable(const Image& image) {
    constexpr int kDepthOfWindow = -1;
    constexpr int kNoDither = 0;
    if (!callIn<int>(kGdk, "gdk_init_check", nullptr, nullptr)) abortHost("GDK pictures need an X display");

    std::vector<uint8_t> rgb;
    for (const uint32_t pixel : image.pixels) {
        for (const int channel : {redOf(pixel), greenOf(pixel), blueOf(pixel)}) rgb.push_back(channel);
    }
    void* const window = callIn(kGdk, "gdk_get_default_root_window");
    void* const pixmap = callIn(kGdk, "gdk_pixmap_new", window, image.width, image.height, kDepthOfWindow);
    void* const pen = callIn(kGdk, "gdk_gc_new", pixmap);
    callIn<void>(kGdk, "gdk_draw_rgb_image", pixmap, pen, 0, 0, image.width, image.height, kNoDither, rgb.data(),
                 image.width * 3);
    // This function belongs to GObject; dlsym finds it because it also searches the libraries that
    // GDK depends on.
    const auto unref = [](void* object) { callIn<void>(kGdk, "g_object_unref", object); };
    unref(pen);
    return {pixmap, unref};
}

HostBool lockPicture(REALpictureStruct* handle, REALpictureDescription* description, int32_t wanted) {
    const PictureStorage storage = world().options.pictureStorage;
    Content& picture = contentOf(handle);
    if (static_cast<PictureStorage>(wanted) != storage || picture.pictureLock) return false;

    Image& image = picture.image;
    picture.pictureLock = storage == PictureStorage::kRowTable ? wrapAsRowTable(image)
                          : storage == PictureStorage::kGdkDrawable
                              ? copyToGdkDrawable(image)
                              : wrapAsCairoContext(image, hasAlphaChannel(picture));
    // Makes an unreleased lock show up in liveCount, and lets unlockPicture detect an unlock
    // without a lock.
    markLive(picture.pictureLock.get());
    *description = {storage, picture.pictureLock.get(), image.width, image.height, kDepth};
    return true;
}

void unlockPicture(REALpictureStruct* handle) {
    Content& picture = contentOf(handle);
    if (!picture.pictureLock && world().options.version < 2012) return;  // Such hosts expect this after a refusal.
    markDead(picture.pictureLock.get());
    picture.pictureLock.reset();
    // Without an alpha channel the top byte has no meaning, so whatever the plug-in left there is
    // stripped.
    if (hasAlphaChannel(picture)) return;
    for (uint32_t& pixel : picture.image.pixels) pixel = rgbOf(pixel);
}

// The plug-in gets a lock of its own. For a new picture the count goes from 1 to 2, and back to 1
// when the temporary Value ends, so the plug-in is then the sole owner.
REALpictureStruct* handOutPicture(const Value& value) { return handOut<REALpictureStruct>(value.object()); }

Image filled(int width, int height, uint32_t color) {
    return {width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height, color)};
}

REALpictureStruct* buildFromBuffer(int32_t width, int32_t height, int32_t pixelType, const void* pixels,
                                   int32_t stride) {
    if (pixelType != kPixelTypeRGB24) return nullptr;
    Image image{width, height};
    for (int y = 0; y < height; ++y) {
        // A stride may exceed three bytes per pixel: 5 pixels with stride 16 leave one padding
        // byte, which is skipped. The wide type matters for large pictures, as row 50000 with
        // stride 60000 starts at 3000000000, beyond a 32-bit int.
        const auto* rgb = static_cast<const uint8_t*>(pixels) + std::ptrdiff_t{y} * stride;
        for (int x = 0; x < width; ++x, rgb += 3) image.pixels.push_back(packColor(0, rgb[0], rgb[1], rgb[2]));
    }
    return handOutPicture(picture(std::move(image)));
}

REALpictureStruct* copyMask(REALpictureStruct* handle) {
    const Content& source = contentOf(handle);
    if (!source.related.isNil()) return handOutPicture(picture(source.related.toImage()));

    Image mask = source.image;
    for (uint32_t& pixel : mask.pixels) {
        // A mask is the inverse of alpha: black is opaque and white transparent. Alpha 0x40 gives
        // 0xBF, or 191, and a picture without alpha gives 0, fully opaque.
        const uint32_t grey = hasAlphaChannel(source) ? ~pixel >> 24 : 0;
        pixel = packColor(0, grey, grey, grey);
    }
    return handOutPicture(picture(std::move(mask)));
}

/// Copies the nearest pixel, without blending.
void drawPicture(REALgraphicsStruct* graphics, REALpictureStruct* source, int32_t x, int32_t y, int32_t width,
                 int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight) {
    Content& target = *contentOf(graphics).related.object()->content;
    const Image& from = contentOf(source).image;
    Image& to = target.image;
    for (int row = std::max(y, 0); row < std::min(y + height, to.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, to.width); ++column) {
            // Scales by integer division: a source 2 wide drawn 4 wide takes columns 0, 0, 1, 1. A
            // width or height of zero never gets here, because its loop has no steps. Offsets
            // count from the unclipped x and y, so clipping does not shift the picture.
            const int u = sourceX + (column - x) * sourceWidth / width;
            const int v = sourceY + (row - y) * sourceHeight / height;
            if (u < 0 || u >= from.width || v < 0 || v >= from.height) continue;
            // The source's alpha is dropped. A target with an alpha channel becomes opaque where
            // it is drawn on, and another keeps a zero top byte.
            to.pixels[row * to.width + column] = rgbOf(from.at(u, v)) | (hasAlphaChannel(target) ? kOpaque : 0);
        }
    }
}

}  // namespace

void providePictures(const Entries& entries) {
    using Handle = REALpictureStruct*;
    entries.newPicture = [](int32_t width, int32_t height, int32_t) {
        return handOutPicture(picture(filled(width, height, kWhite)));
    };
    entries.buildPictureFromBuffer = buildFromBuffer;
    entries.lockPicture = lockPicture;
    entries.unlockPicture = unlockPicture;
    entries.clearPictureCache = [](Handle handle) { requireLive(handle); };
    entries.getPictureMask = [](Handle handle, HostBool create) {
        Content& masked = contentOf(handle);
        if (create && masked.related.isNil()) {
            // Black means opaque, so creating the mask does not change how the picture looks. The
            // stored mask itself is handed out, so drawing on it alters this picture's mask.
            masked.related = picture(filled(masked.image.width, masked.image.height, kBlack));
        }
        return handOutPicture(masked.related);
    };
    entries.getPictureGraphics = [](Handle handle) {
        const Ref<Object> graphics = newObject("Graphics");
        // The graphics object holds a lock on its picture, so the picture outlives it even if the
        // plug-in releases its own handle first.
        graphics->content->related = Ref<Object>::share(fromHandle(handle));
        return handOut<REALgraphicsStruct>(graphics.get());
    };
    entries.drawPicturePrimitive = [](REALgraphicsStruct* graphics, Handle source, const REALrect* area, int32_t) {
        const Image& image = contentOf(source).image;
        // The right and bottom edges are exclusive: left 10 and right 110 give a width of 100.
        drawPicture(graphics, source, area->left, area->top, area->right - area->left, area->bottom - area->top, 0, 0,
                    image.width, image.height);
    };
    provide(kAlphaPictureConstructor) = [](Handle handle, int32_t width, int32_t height) {
        // No pixels are passed, so setImage fills in zeros and the picture starts fully
        // transparent, while newPicture starts white.
        setImage(*fromHandle(handle), {width, height}, true);
    };
    provide(kCopyMask) = copyMask;
    provide(kAssignMask) = [](Handle handle, Handle mask) {
        // The mask is shared, not copied, so later changes to it show in this picture too.
        contentOf(handle).related = Ref<Object>::share(fromHandle(mask));
    };
    provide(kDrawPicture) = drawPicture;
}

}  // namespace plotwerk::host
