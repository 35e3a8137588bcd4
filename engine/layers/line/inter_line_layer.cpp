/*
 * Paints the area between two line objects as a layer of its own. The factory stores the two line
 * pointers with a colour pair, and painting passes them to `LineObjFill` together with the plot
 * area's box. The gap colours start as a copy of the main colours and stay so until `setGapColor`
 * replaces them.
 */
#include "layers/line/inter_line_layer.h"

#include "layers/layer_factories.h"
#include "layers/layer_impl.h"
#include "layers/line/line_drawing.h"

namespace plotwerk {
namespace {

struct FillColors {
    // A `color21` of -1 takes over `color12`, so one colour is enough to fill both sides alike.
    FillColors(int color12, int color21) : firstOnTop(color12), secondOnTop(colorOr(color21, color12)) {}

    int firstOnTop;
    int secondOnTop;
};

class InterLineLayerImpl final : public InterLineLayer, public LayerImpl {
public:
    InterLineLayerImpl(LineObj* line1, LineObj* line2, FillColors colors)
        : line1_(line1), line2_(line2), colors_(colors), gapColors_(colors) {}

    void setGapColor(int gapColor12, int gapColor21) override { gapColors_ = {gapColor12, gapColor21}; }

    void paint() override {
        if (!line1_ || !line2_) return;
        const LayerFrame& plot = frame();
        LineObjFill(LayerPainter(&drawArea(), plot.swapXY), line1_, line2_, colors_.firstOnTop, colors_.secondOnTop,
                    gapColors_.firstOnTop, gapColors_.secondOnTop, plot.x, plot.y, plot.width, plot.height);
    }

private:
    IntArray getImageMap(int /*dataSet*/, int /*item*/) override { return {}; }

    // The lines are borrowed, not owned, so they must outlive this layer's painting. Either may be
    // null, in which case nothing is painted.
    LineObj* const line1_;
    LineObj* const line2_;
    const FillColors colors_;
    FillColors gapColors_;
};

}  // namespace

std::unique_ptr<InterLineLayer> makeInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21) {
    return std::make_unique<InterLineLayerImpl>(line1, line2, FillColors(color12, color21));
}

}  // namespace plotwerk
