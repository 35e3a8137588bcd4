#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace plotwerk {

/// The text of a drawing, which grows at both ends.
///
/// The end is a chain of pieces of about `kPieceBytes`, so that a drawing of millions of bytes grows without copying
/// what it already holds. A reference to a piece stays valid for as long as the text.
class DrawingText {
public:
    /// Backgrounds, and the starts of groups around all that came before. The latest comes first in the drawing.
    std::vector<std::string> front;
    bool isClipOpen = false;  ///< The end lies inside a clip.

    /// The end of the text, for a writer that is still adding to what it started there.
    std::string& end() { return later_.empty() ? first_ : later_.back(); }
    /// The end of the text, for something new: a fresh piece once the last one is full.
    std::string& endForNew() {
        if (end().size() >= kPieceFill) later_.emplace_back().reserve(kPieceBytes);
        return end();
    }
    void append(std::string_view text) { endForNew() += text; }

    /// The number of bytes in all pieces.
    std::size_t size() const {
        std::size_t total = 0;
        forEachPiece([&total](std::string_view piece) { total += piece.size(); });
        return total;
    }

    /// Hands the text to `write` in drawing order, piece by piece.
    template <class Write>
    void forEachPiece(const Write& write) const {
        std::for_each(front.rbegin(), front.rend(), write);
        write(first_);
        std::for_each(later_.begin(), later_.end(), write);
    }

private:
    // Below the size at which the C library maps memory of its own, so that pieces are reused from one drawing to
    // the next. A piece is full well before its capacity, so that the element that fills it rarely makes it grow.
    static constexpr std::size_t kPieceBytes = 64 * 1024;
    static constexpr std::size_t kPieceFill = kPieceBytes - 4 * 1024;

    // A small drawing, such as a symbol, needs no more than the first piece.
    std::string first_;
    std::list<std::string> later_;
};

}  // namespace plotwerk
