#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/containers.h"

namespace plotwerk {

class DrawArea;

/// Joins segments that arrive in any order and direction into polylines, so that they are drawn with proper corners.
///
/// Two ends meet when they round to the same sixteenth of a pixel. Curves never branch: a third segment at a point
/// starts a new one. They are drawn in the order of their creation, as often as the caller likes.
class CurveTracer {
public:
    void addSegment(double x1, double y1, double x2, double y2);
    /// Forgets all curves.
    void reset();

    /// Draws (x, y) at (x + offsetX, y + offsetY); `swapXY` transposes the result. A `tolerance` above 0 thins the
    /// curves by up to that many pixels, and `reverse` draws each from its last point.
    void render(DrawArea* area, double offsetX, double offsetY, int color, int width, double tolerance, bool swapXY,
                bool reverse);
    /// Draws two families of curves, of which the second was added `shiftX` further right to keep them from joining.
    /// A curve that starts at or right of `splitX` is moved back and drawn in `shiftedColor`.
    void renderContour(DrawArea* area, int color, int shiftedColor, int width, int splitX, int shiftX);

private:
    /// A point, and the curve that ended there, if any.
    struct End {
        int64_t key;
        std::size_t curve;
    };
    static constexpr std::size_t kNoCurve = SIZE_MAX;

    End takeEnd(int64_t key);
    std::size_t sizeAt(End end) const { return end.curve == kNoCurve ? 0 : curves_[end.curve]->size(); }
    std::size_t startCurve(int64_t key);
    void extend(End end, End target);

    /// A curve that has been merged into another leaves a null, so that the indexes of the others hold.
    std::vector<std::unique_ptr<LongList>> curves_;
    std::unordered_map<int64_t, std::size_t> openEnds_;
    nqv::AutoMem<double> drawBuffer_;
};

}  // namespace plotwerk
