#include "text/font/cubic_outline.h"

#include FT_OUTLINE_H

#include <type_traits>
#include <vector>

#include "base/scoped_value.h"

namespace plotwerk {
namespace {

/// An outline of lines and cubic curves.
class CubicOutline {
public:
    /// Whether there is room in an `FT_Outline` for what `outline` can become.
    static bool canHold(const FT_Outline& outline) { return mostPointsFor(outline) <= FT_OUTLINE_POINTS_MAX; }

    explicit CubicOutline(FT_Outline& source) : flags_(source.flags) {
        // No exception may pass through FreeType, so its calls must find the room ready.
        points_.reserve(mostPointsFor(source));
        tags_.reserve(mostPointsFor(source));
        contourEnds_.reserve(source.n_contours + kBoxCorners);

        using At = const FT_Vector*;
        const FT_Outline_Funcs steps{
            [](At to, void* self) { return of(self).moveTo(*to); },
            [](At to, void* self) { return of(self).lineTo(*to); },
            [](At control, At to, void* self) { return of(self).conicTo(*control, *to); },
            [](At first, At second, At to, void* self) { return of(self).cubicTo(*first, *second, *to); }};
        FT_Outline_Decompose(&source, &steps, this);

        // The box around all points gives the bitmap its size. Two contours of one point each keep it as it was.
        FT_BBox box;
        FT_Outline_Get_CBox(&source, &box);
        moveTo({box.xMin, box.yMin});
        moveTo({box.xMax, box.yMax});
    }

    FT_Outline view() {
        return {static_cast<Index>(contourEnds_.size()),
                static_cast<Index>(points_.size()),
                points_.data(),
                tags_.data(),
                contourEnds_.data(),
                flags_};
    }

private:
    using Index = decltype(FT_Outline::n_points);
    using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;

    static constexpr int kBoxCorners = 2;

    /// A point yields one curve at most, and a contour its start and a closing line.
    static int mostPointsFor(const FT_Outline& outline) {
        return 3 * outline.n_points + 2 * outline.n_contours + kBoxCorners;
    }

    static CubicOutline& of(void* self) { return *static_cast<CubicOutline*>(self); }

    FT_Error moveTo(FT_Vector point) {
        contourEnds_.emplace_back();
        return lineTo(point);
    }

    FT_Error lineTo(FT_Vector point) {
        add(point, FT_CURVE_TAG_ON);
        return FT_Err_Ok;
    }

    /// The same curve has its two control points two thirds of the way from either end to the single one.
    FT_Error conicTo(FT_Vector control, FT_Vector end) {
        const auto towardsControl = [control](FT_Vector from) {
            return FT_Vector{from.x + FT_MulDiv(control.x - from.x, 2, 3),
                             from.y + FT_MulDiv(control.y - from.y, 2, 3)};
        };
        return cubicTo(towardsControl(points_.back()), towardsControl(end), end);
    }

    FT_Error cubicTo(FT_Vector first, FT_Vector second, FT_Vector end) {
        add(first, FT_CURVE_TAG_CUBIC);
        add(second, FT_CURVE_TAG_CUBIC);
        return lineTo(end);
    }

    void add(FT_Vector point, Tag tag) {
        contourEnds_.back() = static_cast<Index>(points_.size());
        points_.push_back(point);
        tags_.push_back(tag);
    }

    std::vector<FT_Vector> points_;
    std::vector<Tag> tags_;
    std::vector<Index> contourEnds_;
    int flags_;
};

}  // namespace

FT_Error renderPortably(FT_GlyphSlot slot, FT_Render_Mode mode) {
    const bool isSmoothedOutline =
        slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0 && mode != FT_RENDER_MODE_MONO;
    if (!isSmoothedOutline || !CubicOutline::canHold(slot->outline)) return FT_Render_Glyph(slot, mode);

    CubicOutline cubics(slot->outline);
    const ScopedValue replaced(slot->outline, cubics.view());
    return FT_Render_Glyph(slot, mode);
}

}  // namespace plotwerk
