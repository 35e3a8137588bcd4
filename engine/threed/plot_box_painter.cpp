#include "threed/plot_box_painter.h"

#include <bit>
#include <vector>

#include "axis/axis.h"
#include "axis/mark.h"
#include "base/alignment.h"
#include "draw/draw_area.h"
#include "threed/axis3d.h"
#include "threed/threed_engine.h"

namespace plotwerk {
namespace {

constexpr int kCornerCount = 8;
/// The way from the far corner across the floor, to its near corner.
constexpr int kAcrossFloor = kCornerWidth | kCornerDepth;

constexpr double kRimBrightness = 0.75;
constexpr double kZXEdgeBrightness = 0.55;
constexpr double kYZEdgeBrightness = 0.45;

int findFarCorner(const ThreeDEngine& engine, const PlotBox3D& box) {
    const auto depthOf = [&](int corner) { return engine.transformPoint(box.corner(corner)).z; };
    int farthest = 0;
    for (int corner = 1; corner < kCornerCount; ++corner) {
        if (depthOf(corner) < depthOf(farthest)) farthest = corner;
    }
    return farthest;
}

/// Whether the box is seen more from the side than from above or below.
bool isLowView(double elevation) {
    const int degrees = truncToInt(nqv::pmod(elevation, 360));
    return degrees < 45 || degrees > 315 || (elevation >= 135 && elevation <= 225);
}

/// Whether the z axis stands on the second of two feet, given as the view turns them.
bool prefersSecondFoot(const Point3D& first, const Point3D& second, int zAxisPos) {
    constexpr double kEqualDepth = 0.000001;
    if (zAxisPos == kLeft || zAxisPos == kRight) return (second.x > first.x) == (zAxisPos == kRight);
    return (second.z > first.z + kEqualDepth) != (zAxisPos == kBottom);
}

void placeAxis(Axis& axis, const Point3D& start, int code) {
    axis.setPos(truncToInt(start.x), truncToInt(start.y), truncToInt(start.z));
    axis.setAlignment(code);
}

}  // namespace

PlotBoxPainter::PlotBoxPainter(DrawArea& area, ThreeDEngine& engine, const PlotBox3D& box, const Walls& walls,
                               BoxAxes axes)
    : area_(area), engine_(engine), box_(box), walls_(walls), axes_(axes), farCorner_(findFarCorner(engine, box)) {}

Point3D PlotBoxPainter::viewedCorner(int steps) const { return engine_.transformPoint(corner(steps)); }

void PlotBoxPainter::paintWalls(double elevation, int zAxisPos) const {
    placeFloorAxes();
    const WallStyle& zAxisWall = placeZAxis(zAxisPos);

    // The rims are behind the other strips in a low view, and in front of them in a steep one.
    const bool rimsFirst = isLowView(elevation);
    if (rimsFirst) paintRims();
    paintFrontStrips();
    if (walls_.xy.visible) {
        axes_.x.paint3DTicks(&engine_, walls_.xy.thickness);
        axes_.y.paint3DTicks(&engine_, walls_.xy.thickness);
    }
    if (zAxisWall.visible) axes_.z.paint3DTicks(&engine_, zAxisWall.thickness);
    if (!rimsFirst) paintRims();
    paintFaces();
}

void PlotBoxPainter::paintLines() const {
    paintGrid(axes_.x, walls_.xGrid, &PlotBoxPainter::drawPXGrid);
    paintGrid(axes_.z, walls_.zGrid, &PlotBoxPainter::drawPZGrid);
    paintGrid(axes_.y, walls_.yGrid, &PlotBoxPainter::drawPYGrid);
    paintMarks(axes_.x, &PlotBoxPainter::drawPXGrid);
    paintMarks(axes_.z, &PlotBoxPainter::drawPZGrid);
    paintMarks(axes_.y, &PlotBoxPainter::drawPYGrid);
    paintBorders();
    if (walls_.xy.visible) {
        axes_.x.paint3DAxis(&engine_);
        axes_.y.paint3DAxis(&engine_);
    }
    if (walls_.zx.visible || walls_.yz.visible) axes_.z.paint3DAxis(&engine_);
}

// ---- Placing the axes ----

/// They run along the two front edges of the floor, with their labels on the sides that face away from it.
void PlotBoxPainter::placeFloorAxes() const {
    const double farY = viewedCorner(0).y;
    const double nearY = viewedCorner(kAcrossFloor).y;
    const bool floorIsOverhead = farY == nearY ? farY > viewedCorner(kCornerHeight).y : farY < nearY;
    // Each step from one far corner to the next mirrors the picture.
    const bool isMirrored = std::popcount(static_cast<unsigned>(farCorner_)) % 2 != 0;
    const int side = floorIsOverhead != isMirrored ? 1 : -1;

    const double floorY = corner(0).y;
    placeAxis(axes_.x, {0, floorY, corner(kCornerDepth).z}, side * kAxisAlongX);
    placeAxis(axes_.y, {corner(kCornerWidth).x, floorY, box_.size().z}, -side * kAxisAgainstZ);
}

/// Stands it on the outer edge of an upright wall, and returns the wall whose side carries its ticks. The outer edge of
/// a hidden wall gives way to the edge at the far corner.
const WallStyle& PlotBoxPainter::placeZAxis(int zAxisPos) const {
    const int footLevel = farCorner_ & kCornerHeight;
    const Point3D zxFoot = corner(footLevel | (walls_.zx.visible ? kCornerWidth : 0));
    const Point3D yzFoot = corner(footLevel | (walls_.yz.visible ? kCornerDepth : 0));

    const bool zxIsFirst = ((farCorner_ & kCornerDepth) != 0) != ((farCorner_ & kCornerWidth) != 0);
    const Point3D first = engine_.transformVector(zxIsFirst ? zxFoot : yzFoot);
    const Point3D second = engine_.transformVector(zxIsFirst ? yzFoot : zxFoot);
    const bool onZXFoot = zxIsFirst != prefersSecondFoot(first, second, zAxisPos);

    const bool onZXWall = (onZXFoot || !walls_.yz.visible) && walls_.zx.visible;
    placeAxis(axes_.z, onZXFoot ? zxFoot : yzFoot, onZXWall ? kAxisUpZXWall : kAxisUpYZWall);
    return onZXWall ? walls_.zx : walls_.yz;
}

// ---- The slabs ----

/// `across` is the way from the wall to the opposite side of the box.
PlotBoxPainter::Strip PlotBoxPainter::stripOf(const WallStyle& wall, CornerBit across) const {
    return {wall.visible ? normalized(corner(0) - corner(across)) * wall.thickness : Point3D{}, wall.color};
}

void PlotBoxPainter::paintRims() const {
    drawWallEdge(corner(kCornerHeight | kCornerWidth), corner(kCornerHeight), corner(kCornerHeight | kCornerDepth),
                 stripOf(walls_.zx, kCornerDepth), stripOf(walls_.yz, kCornerWidth), kRimBrightness);
}

/// From the near corner of the floor along its edge to an upright wall, and up that; the farther one first.
void PlotBoxPainter::paintFrontStrips() const {
    const auto paintToward = [&](int foot, const Strip& upright, double brightness) {
        drawWallEdge(corner(kAcrossFloor), corner(foot), corner(foot | kCornerHeight),
                     stripOf(walls_.xy, kCornerHeight), upright, brightness);
    };
    const bool yzIsFarther = viewedCorner(kCornerDepth).z < viewedCorner(kCornerWidth).z;
    if (!yzIsFarther) paintToward(kCornerWidth, stripOf(walls_.zx, kCornerDepth), kZXEdgeBrightness);
    paintToward(kCornerDepth, stripOf(walls_.yz, kCornerWidth), kYZEdgeBrightness);
    if (yzIsFarther) paintToward(kCornerWidth, stripOf(walls_.zx, kCornerDepth), kZXEdgeBrightness);
}

void PlotBoxPainter::paintFaces() const {
    const auto paintFace = [&](const WallStyle& wall, int u, int v) {
        if (wall.visible) drawRawPolygon({corner(0), corner(u), corner(u | v), corner(v)}, wall.color);
    };
    paintFace(walls_.xy, kCornerDepth, kCornerWidth);
    paintFace(walls_.zx, kCornerHeight, kCornerWidth);
    paintFace(walls_.yz, kCornerHeight, kCornerDepth);
}

/// Paints the strips along a-b and b-c, and the corner between them, in darker shades of their walls.
void PlotBoxPainter::drawWallEdge(const Point3D& a, const Point3D& b, const Point3D& c, Strip first, Strip second,
                                  double brightness) const {
    const auto shadeOf = [&](const Strip& strip) { return area_.adjustBrightness(strip.color, brightness); };
    const Point3D& s = first.sweep;
    const Point3D& t = second.sweep;
    if (s.isZero() || t.isZero()) {
        if (!s.isZero()) drawStrip({a, a + s, b + s, b}, shadeOf(first));
        if (!t.isZero()) drawStrip({b, b + t, c + t, c}, shadeOf(second));
        return;
    }

    const int firstShade = shadeOf(first);
    const int secondShade = second.color == first.color ? firstShade : shadeOf(second);
    if (firstShade == secondShade) {
        drawStrip({a, a + s, b + s + t, c + t, c, b}, firstShade);
    } else {
        drawStrip({a, a + s, b + s, b}, firstShade);
        drawStrip({c, c + t, b + s + t, b + s}, secondShade);
    }
}

/// The first three sides of the outline get a border.
void PlotBoxPainter::drawStrip(std::initializer_list<Point3D> outline, int color) const {
    drawRawPolygon(outline, color);
    if (isTransparent(walls_.borderColor)) return;
    const Point3D* const points = outline.begin();
    for (int i = 0; i < 3; ++i) engine_.rawLine(&area_, points[i], points[i + 1], walls_.borderColor, 1);
}

void PlotBoxPainter::drawRawPolygon(std::initializer_list<Point3D> outline, int color) const {
    std::vector<double> x;
    std::vector<double> y;
    for (const Point3D& point : outline) {
        const PointF pixel = engine_.project(point);
        x.push_back(pixel.x);
        y.push_back(pixel.y);
    }
    area_.polygon(x, y, kTransparent, color);
}

// ---- Lines on the walls ----

void PlotBoxPainter::paintGrid(const Axis& axis, const WallGrid& grid, GridLinePainter drawLine) const {
    double* values = nullptr;
    char* isMinor = nullptr;
    const int count = axis.getVisibleTicks(&values, &isMinor);
    for (int i = 0; i < count; ++i) (this->*drawLine)(values[i], isMinor[i] ? grid.minorColor : grid.majorColor, 1);
}

/// Marks that are drawn on top belong to the data.
void PlotBoxPainter::paintMarks(const Axis& axis, GridLinePainter drawLine) const {
    for (int i = 0; const Mark* mark = axis.getMark(i); ++i) {
        if (!mark->isInRange() || !mark->isLineVisible() || mark->getDrawOnTop()) continue;
        (this->*drawLine)(mark->getValue(), mark->getLineColor(), mark->getLineWidth());
    }
}

void PlotBoxPainter::drawPXGrid(double value, int color, int width) const {
    const double x = axes_.x.getExactCoor(value);
    const Point3D wall = corner(0);
    const Point3D size = box_.size();
    drawOnWall(walls_.xy, {x, wall.y, 0}, {x, wall.y, size.z}, color, width);
    drawOnWall(walls_.zx, {x, 0, wall.z}, {x, size.y, wall.z}, color, width);
}

void PlotBoxPainter::drawPYGrid(double value, int color, int width) const {
    const double z = axes_.y.getLength() - axes_.y.getExactCoor(value);
    const Point3D wall = corner(0);
    const Point3D size = box_.size();
    drawOnWall(walls_.yz, {wall.x, 0, z}, {wall.x, size.y, z}, color, width);
    drawOnWall(walls_.xy, {0, wall.y, z}, {size.x, wall.y, z}, color, width);
}

void PlotBoxPainter::drawPZGrid(double value, int color, int width) const {
    const double y = axes_.z.getExactCoor(value);
    const Point3D wall = corner(0);
    const Point3D size = box_.size();
    drawOnWall(walls_.yz, {wall.x, y, 0}, {wall.x, y, size.z}, color, width);
    drawOnWall(walls_.zx, {0, y, wall.z}, {size.x, y, wall.z}, color, width);
}

void PlotBoxPainter::drawOnWall(const WallStyle& wall, const Point3D& from, const Point3D& to, int color,
                                int width) const {
    if (wall.visible) engine_.rawLine(&area_, from, to, color, width);
}

/// Around each wall in turn; an edge that two walls share is drawn once.
void PlotBoxPainter::paintBorders() const {
    const auto drawIf = [&](bool visible, int from, int to) {
        if (visible) engine_.rawLine(&area_, corner(from), corner(to), walls_.borderColor, 1);
    };
    const bool xy = walls_.xy.visible;
    const bool yz = walls_.yz.visible;
    const bool zx = walls_.zx.visible;
    drawIf(xy || zx, 0, kCornerWidth);
    drawIf(xy, kCornerWidth, kAcrossFloor);
    drawIf(xy, kAcrossFloor, kCornerDepth);
    drawIf(xy || yz, 0, kCornerDepth);
    drawIf(yz, kCornerDepth, kCornerDepth | kCornerHeight);
    drawIf(yz, kCornerDepth | kCornerHeight, kCornerHeight);
    drawIf(yz || zx, 0, kCornerHeight);
    drawIf(zx, kCornerHeight, kCornerHeight | kCornerWidth);
    drawIf(zx, kCornerHeight | kCornerWidth, kCornerWidth);
}

}  // namespace plotwerk
