#include "threed/threed_engine.h"

#include <algorithm>
#include <cmath>

#include "draw/draw_area.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

constexpr double kAmbientLight = 0.5;
constexpr double kDirectLight = 0.5;

/// Whether some part of the line from `from` to `to` comes within `reach` of the surface. Most grid lines and ticks of
/// a box far larger than the page pass by it far off, and can never show. A line with an end that is not finite counts
/// as reaching it.
bool comesWithinReach(PointF from, PointF to, const DrawArea& area, double reach) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return true;
    const PointF run{to.x - from.x, to.y - from.y};
    double enter = 0;
    double leave = 1;
    // Keeps the part of the line, from t = 0 at `from` to t = 1 at `to`, where along * t <= room holds.
    const auto keep = [&](double along, double room) {
        if (along == 0) return room >= 0;
        if (along < 0) {
            enter = std::max(enter, room / along);
        } else {
            leave = std::min(leave, room / along);
        }
        return enter <= leave;
    };
    return keep(-run.x, from.x + reach) && keep(run.x, area.getWidth() + reach - from.x) &&
           keep(-run.y, from.y + reach) && keep(run.y, area.getHeight() + reach - from.y);
}

/// Stands in for the infinite magnification of a point in the plane of the eye.
constexpr double kMagnificationAtEye = 100;

}  // namespace

// ---- Geometry ----

Edge3D* ThreeDEngine::createEdge(Point3D* a, Point3D* b, int color) {
    return &edges_.emplace_back(Edge3D{.a = a, .b = b, .color = color});
}

Surface3D* ThreeDEngine::createSurface(Edge3D* const* edges, Point3D* const* normals, int count, int color) {
    Surface3D& surface = surfaces_.emplace_back(edges, normals, count, color);
    for (Edge3D* edge : surface.edges) (edge->surface1 ? edge->surface2 : edge->surface1) = &surface;
    return &surface;
}

Surface3D* ThreeDEngine::createSurface(Edge3D* const* edges, int count, int color) {
    return createSurface(edges, nullptr, count, color);
}

Surface3D* ThreeDEngine::createSurface(const std::vector<Edge3D*>& edges, int color) {
    return createSurface(edges.data(), countOf(edges), color);
}

Surface3D* ThreeDEngine::createSurface(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals,
                                       int color) {
    return createSurface(edges.data(), normals.size() >= edges.size() ? normals.data() : nullptr, countOf(edges),
                         color);
}

// ---- View ----

void ThreeDEngine::setTransform(const Matrix3D& transform) {
    transform_ = transform;
    normalTransform_ = transform.inverse().transposed();
}

Point3D ThreeDEngine::transformPoint(const Point3D& point) const {
    Point3D result = transform_ * (point + translation_);
    if (perspective_ < kNoPerspective) {
        const double factor = result.z == perspective_ ? kMagnificationAtEye : perspective_ / (perspective_ - result.z);
        result.x *= factor;
        result.y *= factor;
    }
    return result;
}

void ThreeDEngine::commitTransform() {
    for (Point3D& point : points_) point = transformPoint(point);
    for (Point3D& vector : vectors_) vector = transformVector(vector);
    for (Point3D& normal : normals_) normal = transformNormal(normal);
}

// ---- Display ----

void ThreeDEngine::setDisplayScale(double scaleX, double scaleY, double offsetX, double offsetY) {
    displayScale_ = {scaleX, scaleY};
    displayOffset_ = {offsetX, offsetY};
}

void ThreeDEngine::line(DrawArea* area, const Point3D* a, const Point3D* b, int color, int width) const {
    const PointF from = toDisplay(*a);
    const PointF to = toDisplay(*b);
    if (!comesWithinReach(from, to, *area, kOffSurfaceReach + std::abs(static_cast<double>(width)))) return;
    area->line(from.x, from.y, to.x, to.y, color, width);
}

void ThreeDEngine::rawLine(DrawArea* area, const Point3D& a, const Point3D& b, int color, int width) const {
    const Point3D from = transformPoint(a);
    const Point3D to = transformPoint(b);
    line(area, &from, &to, color, width);
}

// ---- Light ----

double ThreeDEngine::computeBrightness(const Point3D* normal, double ambient, double diffuse, double specular,
                                       double shininess) const {
    const double incidence = dot(*normal, lightDirection_);
    const double shade = ambient * kAmbientLight;
    if ((incidence < 0 && diffuse >= 0) || (incidence > 0 && diffuse < 0)) return shade;

    const double lit = shade + diffuse * incidence * kDirectLight;
    const double glint = dot(*normal * (2 * incidence) - lightDirection_, viewDirection_);
    return glint > 0 ? lit + std::pow(glint, shininess) * specular * kDirectLight : lit;
}

}  // namespace plotwerk
