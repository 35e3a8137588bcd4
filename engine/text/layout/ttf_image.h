#pragma once

#include <memory>
#include <string>

#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/ttf_text.h"
#include "text/markup/text_symbol.h"

namespace plotwerk {

class Shape;
struct BlockStyle;

/// An image, a chart symbol or a shape inside a text. It stands on the baseline.
class TTFImage final : public TTFText {
public:
    /// Loads or paints what an image tag asks for. What cannot be had leaves a blank.
    TTFImage(DrawArea* surface, const BlockStyle& tag);

    int getWidth() const override;
    int getHeight() const override;
    int getLineDistance() const override { return getHeight(); }
    int getAscent() const override { return getHeight(); }
    int getDescent() const override { return 0; }

    bool layout(int, int, int) override { return false; }

    using TTFText::draw;
    void draw(DrawArea* surface, int x, int y, int color, int alignment) const override;

private:
    void useSymbol(int code, const BlockStyle& tag);
    void useSharedFile(const std::string& fileName, const BlockStyle& tag);
    void useOwnImage(Owned<DrawArea> image);
    bool isHugeBlank(const DrawArea& surface) const;

    // One of these two is shown.
    Shape* shape_ = nullptr;           ///< The surface's.
    const DrawArea* image_ = nullptr;  ///< The surface's, or that of one of the owners below.
    Size imageSize_;                   ///< As shown; larger than `image_` when it is enlarged where it is drawn.

    Owned<DrawArea> ownImage_;
    std::unique_ptr<TextSymbol> symbol_;
    bool isBlank_ = false;
};

}  // namespace plotwerk
