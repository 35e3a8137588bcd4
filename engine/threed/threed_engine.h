#pragma once

#include <deque>
#include <vector>

#include "base/geometry.h"
#include "threed/geometry3d.h"
#include "threed/surface3d.h"

namespace plotwerk {

/// The view, the light and the geometry of one 3-D picture.
///
/// Its user sets the view, creates the geometry, calls `commitTransform` once, and then paints from back to front: the
/// engine sorts nothing. Whatever it creates lives as long as the engine and never moves.
class ThreeDEngine {
public:
    /// From this eye distance on there is no perspective.
    static constexpr double kNoPerspective = 1e6;

    // ---- Geometry ----

    Point3D* createPoint(double x, double y, double z) { return &points_.emplace_back(Point3D{x, y, z}); }
    Point3D* createNormal(double x, double y, double z) { return &normals_.emplace_back(Point3D{x, y, z}); }
    /// A direction, which the view turns but does not move.
    Point3D* createVector(double x, double y, double z) { return &vectors_.emplace_back(Point3D{x, y, z}); }
    Edge3D* createEdge(Point3D* a, Point3D* b, int color);

    /// The edges form a closed loop, and learn that they border the surface. With `normals`, one for the vertex at
    /// which each edge begins, it is shaded smoothly.
    Surface3D* createSurface(Edge3D* const* edges, Point3D* const* normals, int count, int color);
    Surface3D* createSurface(Edge3D* const* edges, int count, int color);
    Surface3D* createSurface(const std::vector<Edge3D*>& edges, int color);
    Surface3D* createSurface(const std::vector<Edge3D*>& edges, const std::vector<Point3D*>& normals, int color);

    /// The outline of the front-facing ones among the surfaces, as a closed loop (see `loopVertex`); empty for none.
    static std::vector<Edge3D*> getSilhouette(const std::vector<Surface3D*>& surfaces);

    // ---- View: translation, then matrix, then perspective ----

    void setTranslate(double x, double y, double z) { translation_ = {x, y, z}; }
    void setTransform(const Matrix3D& transform);
    const Matrix3D& getTransform() const { return transform_; }
    /// The distance of the eye from the origin.
    void setPerspective(double distance) { perspective_ = distance; }
    double getPerspective() const { return perspective_; }

    Point3D transformPoint(const Point3D& point) const;
    Point3D transformVector(const Point3D& vector) const { return transform_ * vector; }
    /// The result has unit length.
    Point3D transformNormal(const Point3D& normal) const { return normalized(normalTransform_ * normal); }
    /// Transforms, in place, every point, vector and normal created so far.
    void commitTransform();

    // ---- From transformed points to pixels ----

    void setDisplayScale(double scaleX, double scaleY, double offsetX, double offsetY);
    double toDisplayX(double x) const { return x * displayScale_.x + displayOffset_.x; }
    double toDisplayY(double y) const { return y * displayScale_.y + displayOffset_.y; }
    PointF toDisplay(const Point3D& point) const { return {toDisplayX(point.x), toDisplayY(point.y)}; }
    /// Draws the line between two transformed points.
    void line(DrawArea* area, const Point3D* a, const Point3D* b, int color, int width) const;

    // ---- From model points to pixels ----

    PointF project(const Point3D& point) const { return toDisplay(transformPoint(point)); }
    void rawLine(DrawArea* area, const Point3D& a, const Point3D& b, int color, int width) const;

    // ---- Light; directions are in transformed space ----

    void setLightDirection(double x, double y, double z) { lightDirection_ = normalized({x, y, z}); }
    void setViewDirection(double x, double y, double z) { viewDirection_ = normalized({x, y, z}); }
    /// Phong's model for a unit normal; 1 leaves a colour as it is. A negative `diffuse` lights the back instead.
    double computeBrightness(const Point3D* normal, double ambient, double diffuse, double specular,
                             double shininess) const;

private:
    std::deque<Point3D> points_;
    std::deque<Point3D> vectors_;
    std::deque<Point3D> normals_;
    std::deque<Edge3D> edges_;
    std::deque<Surface3D> surfaces_;

    Point3D translation_;
    Matrix3D transform_;
    Matrix3D normalTransform_;
    double perspective_ = 1e100;
    PointF displayScale_{1, 1};
    PointF displayOffset_;

    Point3D lightDirection_{0, 0, 1};
    Point3D viewDirection_{0, 0, 1};
};

}  // namespace plotwerk
