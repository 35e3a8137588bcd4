/*
 * Stands each label on the bisector of its sector, moves side labels on into columns, and draws
 * the lines back to the rim. The sectors need their geometry and final style first.
 * `placeSectorLabel` then has to come before `arrangeSideLabels`, which reads the tops and heights
 * it produced, and painting comes last, because a join line ends wherever its label stands by
 * then. Labels of circle layout keep their first place.
 */
#include "charts/pie/pie_labels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/label_column.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Exactly at the top or the bottom counts as right.
bool isOnLeft(const SectorImpl& sector) { return sector.geometry().midAngle() > kPi; }

/// In side layout, the length of the straight pieces at both ends of a join line.
int stubLength(const SectorStyle& style) { return style.labelPos / 10; }

/// Where the join line leaves the sector.
Point joinPoint(const SectorImpl& sector) { return sector.geometry().pointBeyondRim(0, true); }

/// Where a label first stands. In side layout the join line bends there, and the label goes on to its column.
Point anchorPoint(const SectorImpl& sector) {
    const SectorStyle& style = sector.style();
    // With a `labelPos` of 40, a label of circle layout stands 40 pixels beyond the rim, but a
    // side label starts from an elbow just 4 pixels out.
    return sector.geometry().pointBeyondRim(style.hasSideLabel() ? stubLength(style) : style.labelPos,
                                            style.hasOutsideLabel());
}

/// The point of a label that is nearest to the pie.
int alignmentOf(const SectorImpl& sector) {
    if (!sector.style().hasOutsideLabel()) return kCenter;
    if (sector.style().hasSideLabel()) return isOnLeft(sector) ? kRight : kLeft;

    // Splits the circle at the diagonals and the vertical axis, so that the text grows away from
    // the pie. A sector at 60 degrees lies between 45 and 135, and its label is held by the left
    // side.
    const double angle = sector.geometry().midAngle();
    if (angle < kPi / 4) return kBottomLeft;
    if (angle <= 3 * kPi / 4) return kLeft;
    if (angle <= kPi) return kTopLeft;
    if (angle < 5 * kPi / 4) return kTopRight;
    if (angle <= 7 * kPi / 4) return kRight;
    return kBottomRight;
}

// ---- Side columns ----

bool standsInColumn(const SectorImpl& sector) {
    const SectorStyle& style = sector.style();
    return sector.isLabelShown() && style.hasSideLabel() && style.hasOutsideLabel() && joinPoint(sector).x >= 0;
}

/// Where the data order enters the right half of the pie.
int firstOnRight(std::span<const std::unique_ptr<SectorImpl>> sectors) {
    const auto onLeft = [](const auto& sector) { return isOnLeft(*sector); };
    // If the data starts on the left, the first sector not on the left is the one. If it starts on
    // the right, that half may have begun at the end of the data, so the search goes backwards for
    // the last sector on the left and takes the one after it. With sectors 2 and 3 of five on the
    // left, that is 4. When all are on the left the result is the number of sectors, which the
    // caller wraps to 0.
    const auto first = isOnLeft(*sectors.front()) ? std::find_if_not(sectors.begin(), sectors.end(), onLeft)
                                                  : std::find_if(sectors.rbegin(), sectors.rend(), onLeft).base();
    return static_cast<int>(first - sectors.begin());
}

/// `sectors` run from top to bottom.
void arrangeColumn(const std::vector<SectorImpl*>& sectors, const PieShape& shape, bool onLeft, int topBound,
                   int bottomBound) {
    // The column works on copies of the tops and heights, and the separated tops go back to the
    // labels below.
    std::vector<ColumnLabel> column;
    for (const SectorImpl* sector : sectors) column.push_back({sector->label().getTopY(), sector->label().getHeight()});
    separateLabels(column, topBound, bottomBound);

    for (int i = 0; i < countOf(sectors); ++i) {
        TextBoxImpl& label = sectors[i]->label();
        const int64_t distance = int64_t{shape.radius} + sectors[i]->style().labelPos;
        // Both columns keep the same distance from the centre. With a centre at 150, a radius of
        // 70, a `labelPos` of 30 and a label 40 wide, a left label starts at 10, so that it ends
        // at 50, and a right one starts at 250.
        const int64_t left = shape.center.x + (onLeft ? -distance - label.getWidth() : distance);
        label.setPos(clampToInt(left), clampToInt(column[i].top));
    }
}

// ---- Join lines ----

PointF alignmentPointOf(const TextBoxImpl& label) {
    const TextBoxSettings& box = label.settings();
    return toPointF(Point{box.x, box.y}) +
           toPointF(Point{DrawArea::alignX(box.width, box.alignment), DrawArea::alignY(box.height, box.alignment)});
}

void paintSegment(const SectorImpl& sector, DrawArea& area, PointF from, PointF to) {
    area.line(from.x, from.y, to.x, to.y, sector.style().joinLineColor, sector.style().joinLineWidth);
}

/// Runs out of the rim to the elbow, level from there, at 45 degrees to the height of the label, and level into it.
void paintBentJoinLine(const SectorImpl& sector, DrawArea& area) {
    const PointF elbow = toPointF(anchorPoint(sector));
    PointF end = alignmentPointOf(sector.label());
    const int negligibleRise = sector.label().getHeight() / 4;
    // Levels out a small difference in height: for a label 12 high, up to 3 pixels.
    if (std::abs(end.y - elbow.y) <= negligibleRise) end.y = elbow.y;

    const double outwards = isOnLeft(sector) ? -1 : 1;
    // Measured outwards on either side, and negative if the label ends nearer to the pie than the
    // elbow. The stub is then clamped to 0.
    const double reach = (end.x - elbow.x) * outwards;
    const double stub = std::clamp<double>(reach, 0, stubLength(sector.style()));
    // What the stub and a slant as wide as it is high leave over. With a reach of 60, a stub of 4
    // and a rise of 20, the line runs level for 36 and slants across 20. Without enough room this
    // is 0 and the slant gets steeper.
    const double level = std::max(reach - stub - std::abs(end.y - elbow.y), 0.0);
    const PointF slantStart{elbow.x + level * outwards, elbow.y};
    const PointF slantEnd{end.x - stub * outwards, end.y};

    paintSegment(sector, area, toPointF(joinPoint(sector)), elbow);
    if (elbow.x != slantStart.x) paintSegment(sector, area, elbow, slantStart);
    if (slantStart.x != slantEnd.x) paintSegment(sector, area, slantStart, slantEnd);
    if (slantEnd.x != end.x) paintSegment(sector, area, slantEnd, end);
}

void paintJoinLine(const SectorImpl& sector, DrawArea& area) {
    const SectorStyle& style = sector.style();
    if (!style.hasOutsideLabel() || isTransparent(style.joinLineColor)) return;
    if (style.hasSideLabel()) return paintBentJoinLine(sector, area);
    paintSegment(sector, area, alignmentPointOf(sector.label()), toPointF(joinPoint(sector)));
}

}  // namespace

void placeSectorLabel(SectorImpl& sector, DrawArea& area) {
    const Point anchor = anchorPoint(sector);
    TextBoxImpl& label = sector.label();
    label.setPos(anchor.x, anchor.y);
    label.settings().anchored = true;
    label.setAlignment(alignmentOf(sector));
    label.layout(&area);
}

void arrangeSideLabels(std::span<const std::unique_ptr<SectorImpl>> sectors, const PieShape& shape, int topBound,
                       int bottomBound) {
    if (sectors.empty()) return;

    std::vector<SectorImpl*> right;
    std::vector<SectorImpl*> left;
    const std::size_t first = firstOnRight(sectors);
    bool reachedLeft = false;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        // Starting where the right half begins keeps each half in one piece, even if the data
        // starts in the middle of one.
        SectorImpl& sector = *sectors[(first + i) % sectors.size()];
        reachedLeft = reachedLeft || isOnLeft(sector);
        if (standsInColumn(sector)) (reachedLeft ? left : right).push_back(&sector);
    }

    // A clockwise pie goes down the right and up the left, an anticlockwise one the other way
    // round. The half that was collected upwards is reversed, because `arrangeColumn` expects top
    // to bottom.
    std::vector<SectorImpl*>& rising = shape.isClockwise() ? left : right;
    std::reverse(rising.begin(), rising.end());
    arrangeColumn(right, shape, false, topBound, bottomBound);
    arrangeColumn(left, shape, true, topBound, bottomBound);
}

void paintSectorLabel(SectorImpl& sector, DrawArea& area) {
    // Comes first, since the line and the label may both use `kSameAsMainColor`.
    sector.selectColor(area);
    paintJoinLine(sector, area);
    sector.label().paint(&area);
}

}  // namespace plotwerk
