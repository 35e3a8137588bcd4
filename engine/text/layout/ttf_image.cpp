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

int scaled(int size, int newOther, int other) {
    return roundToTextExtent(static_cast<double>(size) * newOther / std::max(other, 1));
}

/// A side that the tag leaves open keeps the image's proportions.
void resizeAsTagged(DrawArea& image, const BlockStyle& tag) {
    const Size loaded{image.getWidth(), image.getHeight()};
    const bool changesWidth = tag.width != kUnset && tag.width != loaded.width;
    const bool changesHeight = tag.height != kUnset && tag.height != loaded.height;
    if (!changesWidth && !changesHeight) return;

    const int width = tag.width != kUnset ? tag.width : scaled(loaded.width, tag.height, loaded.height);
    const int height = tag.height != kUnset ? tag.height : scaled(loaded.height, tag.width, loaded.width);
    constexpr int kLinearFilter = 1;
    image.resize(width, height, kLinearFilter, 1.0);
}

Owned<DrawArea> loadImage(DrawArea& surface, const std::string& fileName, const BlockStyle& tag) {
    Owned<DrawArea> image(surface.createSubDrawArea(1, 1));
    image->load(fileName.c_str());
    resizeAsTagged(*image, tag);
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
    if (!shape_ && !image_) {
        useOwnImage(Owned<DrawArea>(surface->createSubDrawArea(tag.width, tag.height)));
        isBlank_ = true;
    }
}

void TTFImage::useSymbol(int code, const BlockStyle& tag) {
    const auto sideOr = [](int side, int other) {
        return side != kUnset ? side : other != kUnset ? other : kDefaultSymbolSize;
    };
    const TextSymbolStyle style{code, sideOr(tag.width, tag.height), sideOr(tag.height, tag.width), tag.color,
                                tag.edgeColor};
    if (style.width < 1) return;
    symbol_ = TextSymbol::create(ownSurface(), style);
    image_ = symbol_->getSymbol();
}

void TTFImage::useSharedFile(const std::string& fileName, const BlockStyle& tag) {
    const std::string key = tag.image + ':' + std::to_string(tag.width) + ',' + std::to_string(tag.height);
    image_ = ownSurface()->getNamedDrawArea(key.c_str());
    if (image_) return;

    Owned<DrawArea> image = loadImage(*ownSurface(), fileName, tag);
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

int TTFImage::getWidth() const { return toTextExtent(shape_ ? shape_->getWidth() : image_->getWidth()); }

int TTFImage::getHeight() const { return toTextExtent(shape_ ? shape_->getHeight() : image_->getHeight()); }

void TTFImage::draw(DrawArea* surface, int x, int y, int /*color*/, int alignment) const {
    if (shape_) {
        shape_->paintAt(surface, x - DrawArea::alignX(getWidth(), alignment),
                        y - DrawArea::alignY(getHeight(), alignment));
    } else if (symbol_) {
        symbol_->draw(surface, x, y, alignment);
    } else if (!isHugeBlank(*surface)) {
        surface->merge(image_, x, y, alignment, 0);
    }
}

}  // namespace plotwerk
