#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace plotwerk {

/// The text of a drawing, which grows at both ends.
struct DrawingText {
    /// Backgrounds, and the starts of groups around all that came before. The latest comes first in the drawing.
    std::vector<std::string> front;
    std::string rest;
    bool isClipOpen = false;  ///< `rest` ends inside a clip.

    /// Hands the text to `write` in drawing order, piece by piece.
    template <class Write>
    void forEachPiece(const Write& write) const {
        std::for_each(front.rbegin(), front.rend(), write);
        write(rest);
    }
};

}  // namespace plotwerk
