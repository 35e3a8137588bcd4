#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "text/layout/bidi.h"

namespace plotwerk {

/// The attributes of a block tag or an image tag. Sizes are pixels.
struct BlockStyle {
    /// One set of words serves both directions; a word that makes no sense for one means left or baseline.
    enum class Align { Baseline, Top, Bottom, Center, AbsoluteCenter, Left, Right };

    struct Margins {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    static constexpr int kUnset = -1;

    Align horizontalAlign = Align::Left;    ///< Of the lines in the block.
    Align verticalAlign = Align::Baseline;  ///< Of the parts in a line, and of the lines in a fixed height.
    double angle = 0;                       ///< Degrees, anticlockwise.
    double lineSpacing = 1;
    int width = kUnset;
    int height = kUnset;
    int maxWidth = kUnset;
    int maxLines = kUnset;
    int color = kTransparent;  ///< A block's background, a symbol's fill.
    int edgeColor = kAutoColor;
    Margins margins;
    TextDirection direction = TextDirection::Automatic;
    std::string image;  ///< What an image tag shows: see `ImageSource`.

    /// The defaults with the attributes of a tag's content applied.
    static BlockStyle parse(std::string_view attributes);
};

}  // namespace plotwerk
