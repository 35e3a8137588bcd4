/*
 * Draws the pointers of a linear meter as polygons. The base class keeps the settings and picks
 * the outline; the code here supplies the built-in outlines and maps their points to the screen
 * through the meter's track. Position, rail and track are read anew at each painting.
 */
#include "charts/meter/linear/linear_meter_impl.h"
#include "charts/meter/meter_pointer_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

constexpr int kDiamond[] = {0, -150, -50, 0, 0, 1000, 50, 0};
constexpr int kTriangle[] = {-60, 0, 60, 0, 0, 1000};
constexpr int kArrow[] = {-20, 0, 20, 0, 20, 650, 50, 650, 0, 1000, -50, 650, -20, 700};
constexpr int kBarbedArrow[] = {-20, 0, 20, 0, 20, 650, 50, 500, 0, 1000, -50, 500, -20, 650};
constexpr int kRod[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int kPencil[] = {-30, 0, 30, 0, 30, 768, 0, 1000, -30, 768};

// Widths are in pixels and do not grow with the length: the pencil's x from -30 to 30 makes it 6
// pixels wide at a width ratio of 1.
constexpr double kPixelsPerUnitOfWidth = 0.1;

}  // namespace

/// Stands on the rail and points at the scale, which it reaches with a length ratio of 1.
class LinearMeterImpl::LinearPointer final : public MeterPointerImpl {
public:
    // Keeps a reference, so the meter must outlive the pointer. At the initial ratio of 0.75 the
    // tip stops a quarter of the thickness short of the scale.
    explicit LinearPointer(const LinearMeterImpl& meter) : MeterPointerImpl(kPencilPointer, 0.75), meter_(meter) {}

    void paint(DrawArea* area) override {
        if (!meter_.hasPlace(value_)) return;
        const MeterTrack& track = meter_.track_;
        const int railOffset = meter_.rail().offset;
        const double along = meter_.getCoor(value_);
        const double base = track.behindMeter(railOffset);
        // The rail offset is added outside the ratio, as the base stands that far behind the
        // meter. With the scale on the left at x 100, a thickness of 20 and an offset of 6, the
        // base is at 126 and the length -(15 + 6) = -21, which puts the tip at 105.
        const double length = (track.thickness() * lengthRatio_ + railOffset) * track.outwards();
        // The outline is turned to face the scale, never mirrored.
        const double rightwards = track.scaleSide == kTop || track.scaleSide == kRight ? 1 : -1;
        const double widthScale = kPixelsPerUnitOfWidth * widthRatio_ * rightwards;

        const IntArray points = outline();
        std::vector<double> xy;
        // Stops before an odd last number, which has no y to go with it.
        for (int i = 0; i + 1 < points.size(); i += 2) {
            const PointF point =
                track.toScreen(along + widthScale * points[i], base + points[i + 1] * length / kOutlineLength);
            xy.insert(xy.end(), {point.x, point.y});
        }
        area->polygon(countOf(xy), xy.data(), edgeColor_, fillColor_);
    }

private:
    IntArray builtInOutline() const override {
        switch (type_) {
            case kTriangularPointer: return kTriangle;
            case kArrowPointer: return kArrow;
            case kArrowPointer2: return kBarbedArrow;
            case kLinePointer: return kRod;
            case kPencilPointer: return kPencil;
            default: return kDiamond;
        }
    }

    const LinearMeterImpl& meter_;
};

std::unique_ptr<MeterPointer> LinearMeterImpl::createPointer() { return std::make_unique<LinearPointer>(*this); }

}  // namespace plotwerk
