/*
 * Makes one image part of a text from a block tag and draws it. The constructor tries the single
 * source that the tag names, and falls back to a blank area when that yields neither a shape nor
 * an image. Except for shapes, `image_` points to the pixels, whether they come from the symbol,
 * the surface's named areas or `ownImage_`. `imageSize_` is the size the part takes up; where it
 * differs from the image's own size, scaling is left to drawing.
 */
#include "text/layout/ttf_image.h"

#include <cstdint>

#include "draw/shape.h"
#include "text/layout/laid_out_text.h"
#include "text/markup/block_style.h"
#include "text/markup/image_source.h"

namespace plotwerk {
namespace {

constexpr int kUnset = BlockStyle::kUnset;
constexpr int kDefaultSymbolSize = 7;

// A 200 by 100 image with a tag width of 50 gets the height 100 * 50 / 200 = 25. The lower bound
// of 1 avoids dividing by zero for an empty image.
int scaled(int size, int newOther, int other) {
    return roundToTextExtent(static_cast<double>(size) * newOther / std::max(other, 1));
}

constexpr int kLinearFilter = 1;

// In 64 bits, as sides of 100000 already give a product beyond `int`.
int64_t pixelsOf(Size size) { return int64_t{size.width} * size.height; }

/// The size that the tag gives an image. A side that the tag leaves open keeps the image's proportions.
Size taggedSize(const DrawArea& image, const BlockStyle& tag) {
    const Size loaded{image.getWidth(), image.getHeight()};
    const bool changesWidth = tag.width != kUnset && tag.width != loaded.width;
    const bool changesHeight = tag.height != kUnset && tag.height != loaded.height;
    // Past this check at least one side is set, so `scaled` is never given `kUnset` as the new
    // side.
    if (!changesWidth && !changesHeight) return loaded;

    return {tag.width != kUnset ? tag.width : scaled(loaded.width, tag.height, loaded.height),
            tag.height != kUnset ? tag.height : scaled(loaded.height, tag.width, loaded.width)};
}

/// An image enlarged beyond the size of the surface keeps its own pixels and is scaled where it is drawn: the raster
/// then builds only what shows of it, the same pixels that the enlarged image would have there.
Owned<DrawArea> loadImage(DrawArea& surface, const std::string& fileName, const BlockStyle& tag) {
    Owned<DrawArea> image(surface.createSubDrawArea(1, 1));
    image->load(fileName.c_str());
    const Size size = taggedSize(*image, tag);
    const bool changes = size.width != image->getWidth() || size.height != image->getHeight();
    // Areas are compared, not sides: on an 800 by 600 surface (480000 pixels) a target of 1000 by
    // 400 is resized here, one of 1000 by 1000 is not. This holds for reductions too if the target
    // is still that large.
    if (changes && pixelsOf(size) <= pixelsOf({surface.getWidth(), surface.getHeight()})) {
        image->resize(size.width, size.height, kLinearFilter, 1.0);
    }
    return image;
}

}  // namespace

TTFImage::TTFImage(DrawArea* surface, const BlockStyle& tag) : TTFText(surface) {
    const ImageSource source = ImageSource::parse(tag.image);
    switch (source.kind) {
        case ImageSource::Kind::Blank: break;
        case ImageSource::Kind::Shape: shape_ = surface->getShape(source.code); break;
        case ImageSource::Kind::Symbol: useSymbol(source.code, tag); break;
        case ImageSource::Kind::SharedFile: useSharedFile(source.fileName, tag); break;
        case ImageSource::Kind::PrivateFile: useOwnImage(loadImage(*surface, source.fileName, tag)); break;
    }
    const bool isFile = source.kind == ImageSource::Kind::SharedFile || source.kind == ImageSource::Kind::PrivateFile;
    // A file's size is worked out again because loadImage may have left the pixels unscaled. If it
    // did resize them, the result stays the same: 50 by 25 already matches a tag width of 50.
    if (image_) imageSize_ = isFile ? taggedSize(*image_, tag) : Size{image_->getWidth(), image_->getHeight()};
    // Reached by a blank source, but also by a shape that was not found or a symbol without width.
    // Drawing relies on this: without a shape, `image_` is never null.
    if (!shape_ && !image_) {
        useOwnImage(Owned<DrawArea>(surface->createSubDrawArea(tag.width, tag.height)));
        imageSize_ = {image_->getWidth(), image_->getHeight()};
        isBlank_ = true;
    }
}

void TTFImage::useSymbol(int code, const BlockStyle& tag) {
    // One given side serves for both: a width of 12 alone makes a 12 by 12 symbol, and no sides at
    // all make 7 by 7.
    const auto sideOr = [](int side, int other) {
        return side != kUnset ? side : other != kUnset ? other : kDefaultSymbolSize;
    };
    const TextSymbolStyle style{code, sideOr(tag.width, tag.height), sideOr(tag.height, tag.width), tag.color,
                                tag.edgeColor};
    // Leaves `image_` null, so the constructor puts a blank in the symbol's place.
    if (style.width < 1) return;
    symbol_ = TextSymbol::create(ownSurface(), style);
    image_ = symbol_->getSymbol();
}

void TTFImage::useSharedFile(const std::string& fileName, const BlockStyle& tag) {
    // The size is part of the key because the stored image may already be resized; the same file
    // under another tag size gets its own entry.
    const std::string key = tag.image + ':' + std::to_string(tag.width) + ',' + std::to_string(tag.height);
    image_ = ownSurface()->getNamedDrawArea(key.c_str());
    if (image_) return;

    Owned<DrawArea> image = loadImage(*ownSurface(), fileName, tag);
    // The pointer is taken first, since `release` below gives the image up to the surface's named
    // areas.
    image_ = image.get();
    ownSurface()->addNamedDrawArea(key.c_str(), image.release());
}

void TTFImage::useOwnImage(Owned<DrawArea> image) {
    ownImage_ = std::move(image);
    image_ = ownImage_.get();
}

/// A blank shows nothing; of one larger than the surface the raster would build all the pixels to find that out.
bool TTFImage::isHugeBlank(const DrawArea& surface) const {
    return isBlank_ &&
           int64_t{image_->getWidth()} * image_->getHeight() > int64_t{surface.getWidth()} * surface.getHeight();
}

int TTFImage::getWidth() const { return toTextExtent(shape_ ? shape_->getWidth() : imageSize_.width); }

int TTFImage::getHeight() const { return toTextExtent(shape_ ? shape_->getHeight() : imageSize_.height); }

void TTFImage::draw(DrawArea* surface, int x, int y, int /*color*/, int alignment) const {
    if (shape_) {
        // `paintAt` takes no alignment, so the corner is worked out here from the shape's size.
        shape_->paintAt(surface, x - DrawArea::alignX(getWidth(), alignment),
                        y - DrawArea::alignY(getHeight(), alignment));
    } else if (symbol_) {
        // Must come before the branches below, as a symbol sets `image_` too and would otherwise
        // be drawn as a plain image.
        symbol_->draw(surface, x, y, alignment);
    } else if (imageSize_.width != image_->getWidth() || imageSize_.height != image_->getHeight()) {
        // Cloning leaves the image as it is.
        const_cast<DrawArea*>(image_)->clone(surface, x, y, alignment, imageSize_.width, imageSize_.height,
                                             kLinearFilter, 1.0);
    } else if (!isHugeBlank(*surface)) {
        surface->merge(image_, x, y, alignment, 0);
    }
}

}  // namespace plotwerk
