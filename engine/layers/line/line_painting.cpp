// A line layer's lines: flat, or as ribbons with depth.
#include <cmath>
#include <optional>

#include "draw/shading_effect.h"
#include "layers/layer_painter.h"
#include "layers/line/line_layer_impl.h"

namespace plotwerk {
namespace {

/// The light on the ribbons of a layer with a cylinder effect.
class RibbonLighting {
public:
    explicit RibbonLighting(int effect) {
        double values[4];
        getPhongLighting(values, effect);
        ambient_ = values[0];
        diffuse_ = values[1];
        specular_ = values[2];
        // The exponent is cut to a whole number before it is used in `pow`.
        shininess_ = std::trunc(values[3]);
    }

    double inShadow() const { return ambient_; }

    double along(PointF direction) const {
        const auto [dx, dy] = direction;
        const double norm = std::sqrt(2 * (dx * dx + dy * dy));
        // The cosine of the angle between the direction and the diagonal (1, 1). A direction of
        // (1, 1) gives 2 / 2 = 1, (1, 0) gives about 0.71, and (1, -1) gives 0. Directions facing
        // away count as 0, as do those without length or with an infinite one.
        const double cosine = norm > 0 && std::isfinite(norm) ? std::max(0.0, dx + dy) / norm : 0;
        return ambient_ + diffuse_ * cosine + specular_ * std::pow(cosine, shininess_);
    }

private:
    double ambient_;
    double diffuse_;
    double specular_;
    double shininess_;
};

/// Paints the line of one data set, whose colour is the main colour. Segment j runs from point j to point j + 1.
class LinePainter {
public:
    LinePainter(const LineLayerImpl& layer, const DataSetStyle& style, const std::vector<XYPoint>& points)
        : layer_(layer),
          style_(style),
          points_(points),
          gap_(layer.gapStyle()),
          depth_(layer.depthStep()),
          painter_(&layer.drawArea(), layer.frame().swapXY, depth_.x, depth_.y) {
        // `gap_` is a copy of the layer's setting, so the width can be resolved here for this data
        // set alone.
        if (gap_.lineWidth == -1) gap_.lineWidth = style.lineWidth;
        if (isCylinderEffect(layer.style().lightingEffect)) lighting_.emplace(layer.style().lightingEffect);
    }

    void paint() {
        // Without depth the line is flat. Curved or lit ribbons get shaded faces, whose edges are
        // drawn separately once a run is complete; plain ribbons pass the edge colour along with
        // each face.
        if (depth_ == Point{}) {
            forEachShownSegment([&](int j) { paintFlatSegment(j); });
        } else if (layer_.isCurved() || lighting_) {
            forEachShownSegment([&](int j) {
                paintShadedFace(j);
                if (!isTransparent(style_.edgeColor)) paintEdgesAt(j);
            });
        } else {
            forEachShownSegment([&](int j) { paintPlainFace(j); });
        }
        painter_.initLineTo();
    }

private:
    PointF at(int j) const { return points_[j].position(); }
    // Zero or one point makes this negative, so loops up to it do not run.
    int lastSegment() const { return countOf(points_) - 2; }
    bool isGap(int j) const { return points_[j].gapAfter; }
    // A gap that is not bridged cuts the line into separate pieces, while a bridged gap is painted
    // in the gap's colour and width.
    bool isBreak(int j) const { return isGap(j) && !layer_.bridgesGaps(); }
    int widthOf(int j) const { return isGap(j) ? gap_.lineWidth : style_.lineWidth; }
    int colorOf(int j) const { return isGap(j) ? gap_.color : style_.dataColor; }

    template <class Visit>
    void forEachShownSegment(Visit visit) const {
        for (int j = 0; j <= lastSegment(); ++j) {
            if (widthOf(j) >= 1 && !isBreak(j)) visit(j);
        }
    }

    void paintFlatSegment(int j) const {
        painter_.lineTo(points_[j].x, points_[j].y, points_[j + 1].x, points_[j + 1].y, colorOf(j), widthOf(j));
    }

    // ---- Faces ----

    /// Whether the viewer sees the underside of the segment's face.
    bool showsUnderside(int j) const {
        const LayerFrame& frame = layer_.frame();
        const PointF step = at(j + 1) - at(j);
        // Compares the segment's slope with that of the depth by cross-multiplying, which also
        // works for vertical segments. With a depth of (10, 5), a step of (10, -10) gives 100 > 50
        // and shows the underside, while a level step gives 0 > 50 and does not. Swapped axes
        // reverse the answer.
        return frame.swapXY != (frame.depthX * -step.y > frame.depthY * step.x);
    }

    int faceColor(int j) {
        if (!showsUnderside(j)) return colorOf(j);
        if (!isGap(j)) return style_.shadowColor;
        // Worked out at the first hidden gap face and then reused. With lighting the colour stays
        // as it is, because the ambient brightness already darkens the underside.
        if (!gapShadowColor_) gapShadowColor_ = lighting_ ? gap_.color : painter_.area()->halfColor(gap_.color);
        return *gapShadowColor_;
    }

    void paintPlainFace(int j) {
        // `surface` gets whole pixels, so coordinates are limited to the drawable range before
        // they are truncated.
        const auto pixel = [](double coor) {
            return truncToInt(std::clamp<double>(coor, -kMaxPixelCoor, kMaxPixelCoor));
        };
        painter_.surface(pixel(at(j).x), pixel(at(j).y), pixel(at(j + 1).x), pixel(at(j + 1).y),
                         showsUnderside(j) ? style_.shadowEdgeColor : style_.edgeColor, faceColor(j));
    }

    /// Of segment j, at its end `point`. A curve takes its direction there from the points on both sides.
    double brightnessAt(int j, int point) const {
        if (!lighting_) return 1;
        if (showsUnderside(j)) return lighting_->inShadow();
        // Taking the neighbours on both sides gives adjoining segments the same direction at their
        // common point, so the light does not jump there. With five points, point 2 uses 1 and 3,
        // while the end points 0 and 4 use themselves and their one neighbour.
        const PointF direction = layer_.isCurved()
                                     ? at(std::min(point + 1, lastSegment() + 1)) - at(std::max(point - 1, 0))
                                     : at(j + 1) - at(j);
        return lighting_->along(direction * (layer_.frame().swapXY ? -1 : 1));
    }

    void paintShadedFace(int j) {
        painter_.exactStrip(at(j).x, at(j).y, brightnessAt(j, j), at(j + 1).x, at(j + 1).y, brightnessAt(j, j + 1),
                            faceColor(j));
    }

    // ---- Edges of shaded faces ----

    /// Edges are drawn for a whole run of faces that show one side, after its last face and before the next run
    /// folds over it.
    void paintEdgesAt(int j) {
        // Relies on segments being visited in ascending order, with `runStart_` carrying the open
        // run between calls. A piece of line opens with a cross edge.
        if (j == 0 || isBreak(j - 1)) {
            paintCrossEdge(j);
            runStart_ = j;
        }
        const bool ends = j == lastSegment() || isBreak(j + 1);
        // If segments 0 and 1 show the top, 2 and 3 the underside and 4 the top, the long edges
        // are drawn after faces 1, 3 and 4, and the closing cross edge at point 5.
        if (!ends && showsUnderside(j + 1) == showsUnderside(j)) return;

        if (runStart_) {
            // Keeps the long edges from joining onto a line drawn before. The back edge comes
            // first, so the front edge lies over it.
            painter_.initLineTo();
            paintLongEdge(*runStart_, j, layer_.toBack(depth_));
            paintLongEdge(*runStart_, j, {});
            if (ends) paintCrossEdge(j + 1);
        }
        // At a fold the next run starts with the following segment; at the end of a piece there is
        // no open run until a new piece begins.
        runStart_ = ends ? std::nullopt : std::optional(j + 1);
    }

    void paintCrossEdge(int point) const {
        const PointF front = at(point);
        const PointF back = front + layer_.toBack(depth_);
        painter_.line(front.x, front.y, back.x, back.y, style_.edgeColor, 1);
    }

    void paintLongEdge(int firstSegment, int lastSegment, PointF shift) const {
        for (int j = firstSegment; j <= lastSegment; ++j) {
            const PointF from = at(j) + shift;
            const PointF to = at(j + 1) + shift;
            painter_.lineTo(from.x, from.y, to.x, to.y, style_.edgeColor, 1);
        }
    }

    const LineLayerImpl& layer_;
    const DataSetStyle& style_;
    const std::vector<XYPoint>& points_;
    GapStyle gap_;
    // Must stay declared before `painter_`, whose initialiser reads it.
    const Point depth_;
    const LayerPainter painter_;
    std::optional<RibbonLighting> lighting_;
    std::optional<int> gapShadowColor_;
    std::optional<int> runStart_;
};

}  // namespace

void LineLayerImpl::paint() {
    if (getDataSetCount() == 0) return;
    drawArea().flushLines();
    // The first data set lies in front, and all symbols lie in front of all lines.
    for (int index = getDataSetCount() - 1; index >= 0; --index) {
        // Set before the data set is painted, since its style may refer to the main colour, as an
        // automatic shadow does under a cylinder effect.
        setMainColor(dataSet(index).getDataColor());
        LinePainter(*this, dataSet(index).style(), getLine(index)->points()).paint();
    }
    drawArea().commitSuperPixels();
    for (int index = getDataSetCount() - 1; index >= 0; --index) {
        // The loop above leaves the colour of data set 0 behind, so it has to be set again for
        // each symbol and label.
        setMainColor(dataSet(index).getDataColor());
        drawLabels(dataSet(index));
    }
}

}  // namespace plotwerk
