// An axis in a 3-D chart: laid along one direction of model space, with its texts placed on the screen.
#include "threed/axis3d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "axis/axis_impl.h"
#include "axis/paint/label_placement.h"
#include "base/plane_vectors.h"
#include "threed/threed_engine.h"

namespace plotwerk {
namespace {

// Turns an alignment code into unit directions in model space, projects them through the 3-D
// engine, and chooses text positions from how the axis then looks on the screen. Ticks and lines
// are drawn as 3-D lines, while texts are flat boxes anchored at projected points. One short-lived
// object carries the projected geometry and two results that grow during a run: the bounds of the
// mark labels, and the reach of the labels from the line. The run places mark labels, paints ticks
// and labels, paints marks and then places the title, since each step relies on the ones before.
// The title is painted later, together with the axis line.
constexpr double kCos10Degrees = 0.9848077530122078;
constexpr double kSin10Degrees = 0.17364817766693175;
constexpr double kCos60Degrees = 0.49999999999999956;

/// Where an axis lies in model space. The three directions have unit length, or none where they do not apply.
struct AxisFrame {
    // Coordinate zero of the axis; the other points on it are this plus a multiple of the
    // direction.
    Point3D start;
    Point3D along;
    Point3D tick;  ///< Out of the box, across the side of the wall.
    Point3D side;  ///< Of an upright axis: out of the box, in the plane of the wall.
};

// Positions only pick a side here: 0 faces the negative direction and any other value the positive
// one. An unknown code gives no directions at all, so such an axis is neither upright nor on the
// floor.
AxisFrame frameOf(const AxisPainter& painter) {
    const WidePoint origin = painter.origin();
    const Point3D start{static_cast<double>(origin.x), static_cast<double>(origin.y),
                        static_cast<double>(painter.positionZ)};
    const auto outward = [](int position) { return position == 0 ? -1.0 : 1.0; };
    const Point3D outX{outward(painter.position.x), 0, 0};
    const Point3D outY{0, outward(painter.position.y), 0};
    const Point3D outZ{0, 0, outward(painter.positionZ)};

    // Widened before taking the absolute value, because the most negative int has no positive
    // counterpart of its own type. The sign matters only to the side of the texts, so 3 and -3
    // share a frame.
    switch (std::abs(int64_t{painter.alignment})) {
        case kAxisAlongX: return {start, {1, 0, 0}, outY, {}};
        case kAxisUpYZWall: return {start, {0, 1, 0}, outX, outZ};
        case kAxisUpZXWall: return {start, {0, 1, 0}, outZ, outX};
        case kAxisAgainstZ: return {start, {0, 0, -1}, outY, {}};
        default: return {start, {}, {}, {}};
    }
}

/// An axis that is seen end-on counts as level.
PointF screenDirection(PointF run) {
    // Two ends projected onto the same point would lead to a division by zero; the level direction
    // returned instead keeps later distances finite.
    const double length = plane::length(run);
    return length > 0 ? PointF{run.x / length, run.y / length} : PointF{1, 0};
}

void anchorAt(TextBoxImpl2& box, PointF point, int anchor) {
    box.setOrigin(roundToInt(point.x), roundToInt(point.y), anchor);
}

/// The first and the last column and row of a placed label.
struct LabelBounds {
    // Both ends are inclusive: a label at column 10 that is 5 wide spans 10 to 14. The sums are
    // made in 64 bits so that a label far off the screen cannot overflow. The label must have been
    // anchored before its bounds are read.
    explicit LabelBounds(const TextBoxImpl2& box)
        : x{box.getLeftX(), int64_t{box.getLeftX()} + box.getWidth() - 1},
          y{box.getTopY(), int64_t{box.getTopY()} + box.getHeight() - 1} {}

    bool overlaps(const LabelBounds& other) const { return x.overlaps(other.x) && y.overlaps(other.y); }

    LabelExtent x;
    LabelExtent y;
};

/// One run over an axis. It notes how far the labels reach, and puts the title beyond them.
class ProjectedAxis {
public:
    ProjectedAxis(AxisPainter& painter, const Axis& axis, const ThreeDEngine& engine, DrawArea& area, int extraLength)
        : painter_(painter),
          axis_(axis),
          engine_(engine),
          area_(area),
          extraLength_(extraLength),
          frame_(frameOf(painter)),
          viewedAlong_(engine.transformVector(frame_.along)),
          viewedTick_(engine.transformVector(frame_.tick)),
          start_(engine.project(frame_.start)),
          end_(engine.project(pointAt(axis.getLength()))),
          direction_(screenDirection(end_ - start_)) {}

    /// Comes before `paintEntry`, whose labels give way to these.
    void placeMarkLabels();
    void paintEntry(double value, AxisLabel& entry);
    void paintMarks() const;
    void place3DTitle() const;

private:
    bool isUpright() const { return frame_.along.y != 0; }
    // Excludes an upright axis, since a frame's direction has at most one part that is not zero.
    bool isOnFloor() const { return frame_.along.x != 0 || frame_.along.z != 0; }
    /// The sign of the screen x toward which the texts of a slanting floor axis stand off.
    int floorSide() const { return painter_.alignment > 0 ? 1 : -1; }
    Point3D pointAt(double coor) const { return frame_.start + frame_.along * coor; }
    double majorTickLength() const { return static_cast<double>(painter_.majorTick.length) + extraLength_; }

    void paintTick(double value, const TickStyle& style, int extraLength) const;
    void paintLabel(double value, AxisLabel& entry);
    void makeRoomFor(const LabelBounds& label);

    void place3DLabel(TextBoxImpl2& label, double coor) const;
    bool uprightLabelsGoRight() const;
    void placeUprightLabel(TextBoxImpl2& label, double coor) const;
    void placeFloorLabel(TextBoxImpl2& label, double coor) const;
    void placeTitleBeside(double distance) const;
    void placeTitleAtEnd() const;
    void placeFloorTitle(double distance) const;

    // Not const, because placing moves the marks and the title that the painter holds, even from
    // const methods.
    AxisPainter& painter_;
    const Axis& axis_;
    const ThreeDEngine& engine_;
    DrawArea& area_;
    const int extraLength_;

    // Members are initialised in the order of declaration, and this one feeds the rest: the end
    // point is found through it, and the screen direction through both projected points. Keep that
    // order.
    const AxisFrame frame_;
    const Point3D viewedAlong_;
    const Point3D viewedTick_;
    const PointF start_;  ///< On the screen, like the next two.
    const PointF end_;
    const PointF direction_;

    // Filled by placeMarkLabels and read by paintLabel, which drops a label that overlaps any of
    // these.
    std::vector<LabelBounds> markBounds_;
    double thickness_ = 0;  ///< How many whole pixels the labels reach from the line.
};

// ---- Ticks, labels and marks ----

void ProjectedAxis::placeMarkLabels() {
    // The labels are only positioned and measured here; paintMarks paints them after the entries.
    // Both loops skip the same marks, so no label is painted without having been placed.
    for (const auto& mark : painter_.marks) {
        if (!mark->isInRange() || !mark->isLabelVisible()) continue;
        place3DLabel(*mark, axis_.getCoor(mark->getValue()));
        makeRoomFor(markBounds_.emplace_back(*mark));
    }
}

void ProjectedAxis::paintEntry(double value, AxisLabel& entry) {
    if (!entry.has(AxisLabel::NoTick)) {
        // Ticks may stand between labels. With an offset of 0.5 and a first tick value of 1, the
        // entry at 1 gives ticks at 0.5 and 1.5, and the entry at 2 gives one at 2.5. The extra
        // leading tick always has the major style.
        const double offset = axis_.getTickOffset();
        const bool minor = entry.has(AxisLabel::MinorTick);
        if (value == axis_.getTickStartValue()) paintTick(value - offset, painter_.majorTick, extraLength_);
        if (axis_.isInRange(value + offset)) {
            // A minor tick gets half of the extra length, rounded toward zero: 5 becomes 2.
            paintTick(value + offset, painter_.tickStyle(minor), minor ? extraLength_ / 2 : extraLength_);
        }
    }
    const double labelValue = value + axis_.getLabelOffset();
    if (entry.showsText() && axis_.isInRange(labelValue)) paintLabel(labelValue, entry);
}

void ProjectedAxis::paintMarks() const {
    for (const auto& mark : painter_.marks) {
        if (!mark->isInRange() || !mark->isLabelVisible()) continue;
        paintTick(mark->getValue(), {painter_.majorTick.length, mark->getTickColor(), mark->getLineWidth()},
                  extraLength_);
        mark->paint(&area_);
    }
}

void ProjectedAxis::paintTick(double value, const TickStyle& style, int extraLength) const {
    // The sum may be negative, and the tick then points into the box. A style length of -5 with 5
    // extra pixels cancels out, and nothing is drawn.
    const double length = static_cast<double>(style.length) + extraLength;
    if (length == 0 || isTransparent(style.color)) return;
    const Point3D foot = pointAt(axis_.getExactCoor(value));
    engine_.rawLine(&area_, foot, foot + frame_.tick * length, style.color, style.width);
}

void ProjectedAxis::paintLabel(double value, AxisLabel& entry) {
    const double coor = axis_.getExactCoor(value);
    if (!painter_.isWithinReach(engine_.project(pointAt(coor)))) return;
    // This sets only how the lines of text align within the box; place3DLabel decides where the
    // box stands. Code 4 reverses what the sign of the gap means, but -4 does not.
    const LabelSide side{.horizontal = true,
                         .positive = (painter_.labelGap >= 0) == (painter_.alignment != kAxisAgainstZ)};
    auto box = std::make_unique<TextBoxImpl2>(painter_.labelStyle);
    box->setAlignment(side.textAlignmentOf(*box));
    box->setText(entry.text.c_str());
    place3DLabel(*box, coor);

    const LabelBounds bounds(*box);
    const auto covers = [&](const LabelBounds& mark) { return mark.overlaps(bounds); };
    // A label hidden by a mark leaves before makeRoomFor, so it does not push the title outward,
    // and its entry receives no text box.
    if (std::any_of(markBounds_.begin(), markBounds_.end(), covers)) return;
    box->paint(&area_);
    makeRoomFor(bounds);
    entry.textBox = std::move(box);
}

void ProjectedAxis::makeRoomFor(const LabelBounds& label) {
    for (const int64_t x : {label.x.start, label.x.end}) {
        for (const int64_t y : {label.y.start, label.y.end}) {
            const PointF corner = PointF{static_cast<double>(x), static_cast<double>(y)} - start_;
            // The direction has unit length, so the cross product is the distance from the axis
            // line. For a level axis, a corner 30 across and 40 down from the start gives 40. An
            // upright axis counts horizontal distance only.
            const double distance = isUpright() ? corner.x : plane::cross(corner, direction_);
            thickness_ = std::max(thickness_, std::ceil(std::abs(distance)));
        }
    }
}

// ---- Placing labels ----

void ProjectedAxis::place3DLabel(TextBoxImpl2& label, double coor) const {
    if (isUpright()) placeUprightLabel(label, coor);
    if (isOnFloor()) placeFloorLabel(label, coor);
}

/// They continue the wall, unless that is seen edge-on.
bool ProjectedAxis::uprightLabelsGoRight() const {
    const Point3D side = engine_.transformVector(frame_.side);
    // Seen edge-on, the side direction has no usable x, so the tick decides: labels go to the side
    // of the tick if the side direction's viewed z is zero or more, and to the opposite side if it
    // is negative.
    return std::abs(side.x) < 1e-6 ? (viewedTick_.x < 0) != (side.z >= 0) : side.x >= 0;
}

/// Beside the line or beyond the tick, whichever lies further out on the screen.
void ProjectedAxis::placeUprightLabel(TextBoxImpl2& label, double coor) const {
    const bool right = uprightLabelsGoRight();
    const Point3D besideLine = frame_.side * painter_.labelGap;
    const Point3D beyondTick = frame_.tick * (majorTickLength() + painter_.labelGap);
    // Compared at the start of the axis rather than at each label, so that one choice serves the
    // whole axis and its labels stay aligned. Going left with the points at x 95 and 88, the first
    // is further right, so the tick's 88 is taken.
    const bool besideIsRight =
        engine_.project(frame_.start + besideLine).x > engine_.project(frame_.start + beyondTick).x;
    const Point3D offset = besideIsRight == right ? besideLine : beyondTick;
    anchorAt(label, engine_.project(pointAt(coor) + offset), right ? kLeft : kRight);
}

/// Worked out for ticks that point down the screen, and mirrored for those that point up.
void ProjectedAxis::placeFloorLabel(TextBoxImpl2& label, double coor) const {
    const double gap = painter_.labelGap;
    const double level = std::abs(viewedAlong_.x);
    // Rounding could lift the level part slightly above 1 and make this NaN, but the first branch
    // below then applies and does not use it.
    const double steep = std::sqrt(1 - level * level);

    PointF offset;
    int anchor = kTop;
    if (level >= kCos10Degrees) {
        offset = {0, gap};
    } else if (steep >= kCos10Degrees) {
        offset = {gap, 0};
        anchor = kBottomLeft;
    } else {
        // With a level part of 0.6, a steep part of 0.8, a gap of 5 and a font height of 10, this
        // gives round(0.8 * 8.6) = 7 pixels across and round(5.4 - 3) = 2 pixels up.
        offset = {nqv::round(steep * (6 * level + gap)),
                  -nqv::round(label.getFontHeight() * (1 - level) * 1.35 - level * gap)};
        anchor = kTopLeft;
    }

    // Viewed y grows upward while screen y grows downward, so a positive value means that the
    // ticks point up the screen. Offset and anchor must be mirrored together, or the text would
    // run back over the tick.
    const bool up = viewedTick_.y > 0;
    if (floorSide() < 0) anchor = hReflectAlignment(anchor);
    const PointF tickEnd = engine_.project(pointAt(coor) + frame_.tick * majorTickLength());
    anchorAt(label, tickEnd + PointF{offset.x * floorSide(), up ? -offset.y : offset.y},
             up ? vReflectAlignment(anchor) : anchor);
}

// ---- Placing the title ----

void ProjectedAxis::place3DTitle() const {
    const int alignment = painter_.title.getAlignment();
    // Valid only after all labels are placed, because the thickness grows with each of them.
    const double distance = thickness_ + painter_.titleGap;
    if (isOnFloor()) {
        placeFloorTitle(distance);
    } else if (!isUpright()) {
        // An axis without a direction has no line to follow, so its title goes to the screen
        // origin.
        anchorAt(painter_.title, {}, alignment);
    } else if (alignment == kLeft || alignment == kRight) {
        placeTitleBeside(distance);
    } else {
        placeTitleAtEnd();
    }
}

void ProjectedAxis::placeTitleBeside(double distance) const {
    const bool left = viewedTick_.x < 0;
    painter_.title.setDefaultFontAngle(90);
    // With the line at x 100, a thickness of 30 and a gap of 5, the title is anchored at 65 or
    // 135, halfway along the axis.
    anchorAt(painter_.title, {start_.x + (left ? -distance : distance), (start_.y + end_.y) / 2},
             left ? kRight : kLeft);
}

/// Two lines of text beyond the end that is nearer to the viewer.
void ProjectedAxis::placeTitleAtEnd() const {
    const bool atStart = viewedAlong_.z < 0;
    // The title must lie beyond the chosen end. If the axis runs up the view, its start is the
    // lower end and the title goes below it; if it runs down, the start is the upper end and the
    // title goes above.
    const bool below = atStart != (viewedAlong_.y <= 0);
    const PointF end = atStart ? start_ : end_;
    const double rise = nqv::round(2 * painter_.labelStyle.getFontHeight());
    const int anchor = viewedTick_.x < 0 ? kBottomRight : kBottomLeft;
    painter_.title.setDefaultFontAngle(0);
    anchorAt(painter_.title, {std::trunc(end.x), std::trunc(end.y) + (below ? rise : -rise)},
             below ? vReflectAlignment(anchor) : anchor);
}

void ProjectedAxis::placeFloorTitle(double distance) const {
    const auto [ux, uy] = direction_;
    // A level axis has its title on the side of its ticks, any other on that of its labels.
    const bool onRightHand = std::abs(uy) <= 0.0001 ? (ux > 0) == (viewedTick_.y < 0) : (floorSide() > 0) != (uy > 0);
    // With screen y pointing down, this normal lies to the right of someone walking along the
    // axis: direction (1, 0) gives (0, 1), which is below the line.
    PointF offset = PointF{-uy, ux} * (onRightHand ? distance : -distance);

    int anchor = kTop;
    if (std::abs(uy) > kSin10Degrees) {
        const bool isSteep = std::abs(ux) <= kCos60Degrees;
        anchor = isSteep ? kLeft : kTopLeft;
        // Beside a steep line the full distance is taken horizontally. Direction (0.28, 0.96) with
        // distance 25 and texts to the right gives the offset (24, -7), which becomes (25, -7).
        if (isSteep && offset.x != 0) offset.x = offset.x > 0 ? distance : -distance;
    }
    if (floorSide() < 0) anchor = hReflectAlignment(anchor);
    if (offset.y < 0) anchor = vReflectAlignment(anchor);
    anchorAt(painter_.title, (start_ + end_) * 0.5 + offset, anchor);
}

}  // namespace

void AxisImpl::paint3DTicks(ThreeDEngine* engine, int extraLength) {
    ProjectedAxis projected(painter_, *this, *engine, *drawArea_, extraLength);
    projected.placeMarkLabels();
    // The lookup is dereferenced directly, so each value listed here must have a label entry.
    for (const double value : resetPaintedLabels(*this)) projected.paintEntry(value, *findLabel(value));
    projected.paintMarks();
    if (!painter_.title.isEmpty()) projected.place3DTitle();
}

// Call it after paint3DTicks, which gives the title the position it is painted at here.
void AxisImpl::paint3DAxis(ThreeDEngine* engine) {
    const AxisFrame frame = frameOf(painter_);
    engine->rawLine(drawArea_, frame.start, frame.start + frame.along * length_, painter_.lineColor,
                    painter_.lineWidth);
    if (!painter_.title.isEmpty()) painter_.title.paint(drawArea_);
}

}  // namespace plotwerk
