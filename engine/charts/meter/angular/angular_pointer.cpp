/*
 * Supplies the pointers of an angular meter. A pointer picks an outline, turns its value into an
 * angle through the meter, and has the outline rotated and scaled to the dial. The pointer created
 * last also paints the front of the cap.
 */
#include "charts/meter/angular/angular_meter_impl.h"
#include "charts/meter/meter_pointer_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Pairs of x across the pointer and y along it, towards the tip. Negative y makes a tail behind
// the base.
constexpr int kDiamond[] = {0, -100, -50, -50, 0, 1000, 50, -50};
constexpr int kTriangle[] = {-50, -50, 50, -50, 0, 1000};
constexpr int kArrow[] = {-20, -150, 20, -150, 20, 800, 64, 800, 0, 1000, -64, 800, -20, 800};
constexpr int kBarbedArrow[] = {-75, -250, 0, -100, 75, -250, 20, 750, 75, 650, 0, 1000, -75, 650, -20, 750};
constexpr int kRod[] = {-5, -50, 5, -50, 5, 1000, -5, 1000};
constexpr int kPencil[] = {0, -100, -35, -50, -20, 800, 0, 1000, 20, 800, 35, -50};
constexpr int kNeedle[] = {-15, 0, 15, 0, 0, 1000};
constexpr int kRodWithoutTail[] = {-5, 0, 5, 0, 5, 1000, -5, 1000};

}  // namespace

class AngularMeterImpl::AngularPointer final : public MeterPointerImpl {
public:
    explicit AngularPointer(const AngularMeterImpl& meter) : MeterPointerImpl(kDiamondPointer, 1), meter_(meter) {}

    void paint(DrawArea* area) override {
        if (meter_.hasPlace(value_)) paintOutline(*area);
        // Not tied to the test above: the cap is due even if this pointer's value has no place on
        // the scale.
        if (meter_.lastPointer_ == this) meter_.drawCapFront(*area);
    }

private:
    void paintOutline(DrawArea& area) const {
        const MeterDial& dial = meter_.dial_;
        const double angle = meter_.getExactCoor(value_);
        // An offset of 0.5 on a radius of 100 starts the pointer 50 pixels from the centre.
        const PointF base = dial.at(angle, startOffset_ * dial.radius);
        const IntArray points = outline();
        area.transformedPolygon(points.size(), points.data, base.x, base.y, angle,
                                dial.radius * widthRatio_ / kOutlineLength, dial.radius * lengthRatio_ / kOutlineLength,
                                edgeColor_, fillColor_);
    }

    IntArray builtInOutline() const override {
        switch (type_) {
            case kTriangularPointer: return kTriangle;
            case kArrowPointer: return kArrow;
            case kArrowPointer2: return kBarbedArrow;
            case kLinePointer: return kRod;
            case kPencilPointer: return kPencil;
            case kTriangularPointer2: return kNeedle;
            case kLinePointer2: return kRodWithoutTail;
            // A pointer that starts away from the centre gets the outline without a tail.
            default: return startOffset_ == 0 ? IntArray(kDiamond) : IntArray(kNeedle);
        }
    }

    const AngularMeterImpl& meter_;
};

std::unique_ptr<MeterPointer> AngularMeterImpl::createPointer() {
    auto pointer = std::make_unique<AngularPointer>(*this);
    // Not owned. Each new pointer takes over the cap from the one before.
    lastPointer_ = pointer.get();
    return pointer;
}

}  // namespace plotwerk
