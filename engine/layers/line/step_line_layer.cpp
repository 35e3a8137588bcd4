/*
 * Makes a line layer draw staircases and fits its hot spots to the level steps. The one alignment
 * steers both: it is handed to each line just before layout, which builds the corners from it, and
 * it decides to which side of a point the hot spot reaches.
 */
#include "layers/line/step_line_layer.h"

#include "layers/layer_factories.h"
#include "layers/line/line_layer_impl.h"
#include "layers/line/step_line.h"

namespace plotwerk {
namespace {

class StepLineLayerImpl final : public StepLineLayer, public LineLayerImpl {
public:
    void setAlignment(int alignment) override { alignment_ = alignment; }

private:
    std::unique_ptr<MultiLine> createLineObj() const override { return std::make_unique<StepLine>(); }

    void layoutLineObj(MultiLine& line, PointF origin) override {
        // Must precede `layout`, which reads the alignment while it replaces the points.
        static_cast<StepLine&>(line).setAlignment(alignment_);
        line.layout(origin);
    }

    /// Covers the point's level, and not the risers.
    HotSpot makeImageMap(PointF before, PointF point, PointF after) const override {
        double left = before.x;
        double right = after.x;
        if (isXAxisReversed()) std::swap(left, right);
        // A level that starts or ends at its point reaches twice as far to its one side: with the
        // point at 50 and `right` at 60, it runs from 50 to 2 * 60 - 50 = 70.
        if (isInLeftColumn(alignment_)) {
            left = point.x;
            right = 2 * right - point.x;
        } else if (isInRightColumn(alignment_)) {
            left = 2 * left - point.x;
            right = point.x;
        }
        // A level without length still gets a spot two pixels wide.
        if (left == right) {
            left -= 1;
            right += 1;
        }

        if (const std::optional<PointF> depth = hotRibbonDepth())
            return makeImageMap3D({left, point.y}, {right, point.y}, *depth);
        return {{left, point.y - imageMapHalfWidth()}, {right, point.y + imageMapHalfWidth()}};
    }

    int alignment_ = kLeft;
};

}  // namespace

std::unique_ptr<StepLineLayer> makeStepLineLayer() { return std::make_unique<StepLineLayerImpl>(); }

}  // namespace plotwerk
