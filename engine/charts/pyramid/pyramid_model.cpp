/*
 * Turns a list of slices into a lit 3D solid. buildPyramid adds up amounts and gaps, and
 * SolidBuilder then stacks rings of points from the base up, joining each to the one below with
 * side faces and closing the ends and gaps with caps. The builder's current ring is the state its
 * steps share: each step builds on it and most replace it. Only when the geometry is complete is
 * the view applied, and the light is aimed last because it depends on how the faces then lie.
 */
#include "charts/pyramid/pyramid_model.h"

#include <algorithm>
#include <cmath>

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

constexpr double kModelHeight = 2;
/// A front and a back.
constexpr int kProfileSegments = 2;
/// A neck this close to the border of a slice lies on it.
constexpr double kNeckTolerance = 0.00001;
constexpr double kTubeBrightness = 0.9;
/// Keeps the two parts of a split slice from counting as one smooth body.
constexpr int kTubeGroupOffset = 10000000;

struct Ring {
    double radius = 0;
    std::vector<Point3D*> points;
    std::vector<Edge3D*> edges;  ///< From each point to the next.
};

/// How one ring of side faces looks.
struct Wall {
    int color;
    int groupId;
    int flags = PyramidModel::kBearsLabels;
};

/// Stacks rings from the base up. Levels are fractions of the height.
class SolidBuilder {
public:
    SolidBuilder(PyramidModel& model, const PyramidShape& shape, const PyramidShading& shading, DrawArea& area);

    /// `total` is the amount that fills the whole height, gaps included.
    void build(double total, int layerCount);

private:
    int next(int i) const { return (i + 1) % model_.segmentCount; }
    // The half step centres face 0 on the positive z axis. With 4 segments its corners lie at 45
    // and 135 degrees; with 2, the points lie at 0 and 180 degrees, so the flat profile spans x
    // from 1 to -1 at z = 0.
    double angleOf(int i) const { return ((i - 0.5) / model_.segmentCount + 0.25) * kTwoPi; }
    // The radius shrinks evenly up to the neck and then stays that of the tube. With a tube radius
    // of 0.25 and a tube height of 0.4, taper_ is 0.75 / 0.6 = 1.25, so the neck at level 0.6 gets
    // 1 - 0.75 = 0.25.
    double radiusAt(double level) const { return std::max(tubeRadius_, 1 - level * taper_); }
    bool crossesNeck(double level) const;

    Ring makeRing(double level, double radius, int edgeColor);
    Point3D* makeNormal(const Point3D& direction);
    std::vector<Edge3D*> makeSlants(const PyramidSlice& slice, const std::vector<Point3D*>& upper, int flags);
    Surface3D* makeCap(const std::vector<Edge3D*>& loop, int color, bool outermost);
    void addSideFace(PyramidSlice& slice, const Wall& wall, int i, const std::vector<Edge3D*>& loop,
                     const std::vector<Point3D*>& normals);

    void open(PyramidSlice& slice, double level, bool outermost);
    void close(PyramidSlice& slice, bool outermost);
    void raiseTo(PyramidSlice& slice, Ring upper, const Wall& wall);
    void raiseThroughNeck(PyramidSlice& slice, double level, double height);
    void raiseToTip(PyramidSlice& slice);

    PyramidModel& model_;
    ThreeDEngine& engine_;
    const PyramidShape& shape_;
    const PyramidShading& shading_;
    DrawArea& area_;
    double tubeRadius_ = 0;
    double taper_ = 1;               ///< The radius lost over the whole height.
    std::vector<Point3D*> normals_;  ///< One for each point of a ring, if the sides are smooth.
    std::vector<int> gradient_;      ///< Empty unless the sides have gradients.
    Ring ring_;                      ///< The topmost so far.
};

Wall wallOf(const PyramidSlice& slice) { return {slice.color, slice.layerNo + 1}; }

SolidBuilder::SolidBuilder(PyramidModel& model, const PyramidShape& shape, const PyramidShading& shading,
                           DrawArea& area)
    : model_(model), engine_(model.engine), shape_(shape), shading_(shading), area_(area) {
    if (shape.isFunnel()) {
        tubeRadius_ = shape.tubeRadius;
        taper_ = (1 - shape.tubeRadius) / (1 - shape.tubeHeight);
    }
    // Smooth normals take precedence over gradients, so a cone gets a gradient only when it is
    // built as a flat profile. The 1 / kModelHeight tilts each normal to suit a side that goes in
    // by 1 while it rises by 2: (1, 0.5) is perpendicular to (-1, 2).
    if (shape.isCone() && model.segmentCount > kProfileSegments) {
        for (int i = 0; i < model.segmentCount; ++i) {
            normals_.push_back(makeNormal({std::cos(angleOf(i)), 1 / kModelHeight, std::sin(angleOf(i))}));
        }
    } else if (shading.mode != PyramidShading::Mode::kLighting) {
        gradient_ = {0, truncToInt(1024 * shading.endBrightness), 256, truncToInt(1024 * shading.startBrightness)};
    }
}

void SolidBuilder::build(double total, int layerCount) {
    std::vector<PyramidSlice>& slices = model_.slices;
    open(slices.front(), 0, true);
    double reached = 0;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        PyramidSlice& slice = slices[i];
        reached += slice.amount;
        const double level = reached / total;
        // Testing the layer number as well as the level makes sure that the last layer ends in the
        // tip even if rounding leaves its level just short of 1. A funnel has no tip and always
        // runs on to the closing cap.
        if (!shape_.isFunnel() && (level == 1 || slice.layerNo == layerCount - 1)) {
            raiseToTip(slice);
            return slices.resize(i + 1);  // Any others are so thin that they were lost in rounding.
        }

        if (crossesNeck(level)) {
            raiseThroughNeck(slice, level, slice.amount / total);
        } else {
            raiseTo(slice, makeRing(level, radiusAt(level), slice.style.border.color), wallOf(slice));
        }
        // Without a gap the next slice starts on this slice's upper ring, and neither gets a cap
        // there. With one, the next slice needs a ring and a cap of its own further up. A gap
        // after the last slice is not built.
        if (i + 1 < slices.size() && slice.style.gap != 0) {
            close(slice, false);
            reached += slice.style.gap * total;
            open(slices[i + 1], reached / total, false);
        }
    }
    close(slices.back(), true);
}

bool SolidBuilder::crossesNeck(double level) const {
    // True if the slice starts where the body is still wider than the tube and ends where the
    // taper alone would make it narrower. With the funnel of radiusAt, a slice from level 0.4
    // (radius 0.5) to 0.8 (taper alone gives 0) crosses. A slice that starts on the neck does not.
    return tubeRadius_ > 1 + kNeckTolerance - level * taper_ && ring_.radius > tubeRadius_ + kNeckTolerance;
}

Ring SolidBuilder::makeRing(double level, double radius, int edgeColor) {
    Ring ring;
    ring.radius = radius;
    for (int i = 0; i < model_.segmentCount; ++i) {
        ring.points.push_back(
            engine_.createPoint(radius * std::cos(angleOf(i)), kModelHeight * level, radius * std::sin(angleOf(i))));
    }
    for (int i = 0; i < model_.segmentCount; ++i) {
        ring.edges.push_back(engine_.createEdge(ring.points[i], ring.points[next(i)], edgeColor));
    }
    return ring;
}

Point3D* SolidBuilder::makeNormal(const Point3D& direction) {
    const Point3D unit = normalized(direction);
    return engine_.createNormal(unit.x, unit.y, unit.z);
}

// Each slant is shared by the two faces that meet there. This reads ring_ as the lower end, so it
// must run before ring_ is replaced.
std::vector<Edge3D*> SolidBuilder::makeSlants(const PyramidSlice& slice, const std::vector<Point3D*>& upper,
                                              int flags) {
    std::vector<Edge3D*> slants;
    for (int i = 0; i < model_.segmentCount; ++i) {
        slants.push_back(engine_.createEdge(ring_.points[i], upper[i], slice.style.border.color));
        slants.back()->flags = flags;
    }
    return slants;
}

/// A cap in a gap lies in the shadow of the next slice.
Surface3D* SolidBuilder::makeCap(const std::vector<Edge3D*>& loop, int color, bool outermost) {
    // Seen side-on, a cap is only a line. Users of `bottom` and `top` must therefore expect null,
    // as they must where slices touch.
    if (shape_.isSideOn()) return nullptr;
    Surface3D* const cap = engine_.createSurface(loop, color);
    cap->setReflection(2 * shading_.ambient, outermost ? 2 * shading_.diffuse : 0, 0, 0);
    return cap;
}

void SolidBuilder::addSideFace(PyramidSlice& slice, const Wall& wall, int i, const std::vector<Edge3D*>& loop,
                               const std::vector<Point3D*>& normals) {
    Surface3D* const face = engine_.createSurface(loop, normals, wall.color);
    face->flags = wall.flags;
    face->groupId = wall.groupId;
    if (!normals.empty()) {
        face->setReflection(2 * shading_.ambient, 2.8 * shading_.diffuse, 2 * shading_.specular, shading_.shininess);
    } else if (!gradient_.empty()) {
        face->setColorBrush(std::make_unique<Lighting3D>(ring_.points[i], ring_.points[next(i)], gradient_));
    } else {
        face->setReflection(2 * shading_.ambient, 2 * shading_.diffuse, 0, 0);
    }
    // The order matters: faces are found by position, with segmentCount of them for each part, the
    // part nearer the base first.
    slice.sides.push_back(face);
}

void SolidBuilder::open(PyramidSlice& slice, double level, bool outermost) {
    ring_ = makeRing(level, outermost ? 1 : radiusAt(level), slice.style.border.color);
    slice.bottom = makeCap(ring_.edges, slice.color, outermost);
}

void SolidBuilder::close(PyramidSlice& slice, bool outermost) {
    // The edges are taken in reverse so that this cap faces away from the base, opposite to the
    // one that open() makes from the same kind of ring.
    slice.top = makeCap({ring_.edges.rbegin(), ring_.edges.rend()}, slice.color, outermost);
}

void SolidBuilder::raiseTo(PyramidSlice& slice, Ring upper, const Wall& wall) {
    const std::vector<Edge3D*> slants = makeSlants(slice, upper.points, wall.flags);
    std::vector<Point3D*> normals;
    for (int i = 0; i < model_.segmentCount; ++i) {
        // Neighbouring faces use the same normal along their common slant, so the shading runs on
        // without a crease.
        if (!normals_.empty()) normals = {normals_[next(i)], normals_[i], normals_[i], normals_[next(i)]};
        addSideFace(slice, wall, i, {ring_.edges[i], slants[i], upper.edges[i], slants[next(i)]}, normals);
    }
    ring_ = std::move(upper);
}

/// The larger of the two parts bears the labels.
void SolidBuilder::raiseThroughNeck(PyramidSlice& slice, double level, double height) {
    const double neck = 1 - shape_.tubeHeight;
    // All three are fractions of the height. For a neck at 0.6 and a slice from 0.4 to 0.7, the
    // middle lies at -0.05 from the neck, and the smaller part is 0.15 - 0.05 = 0.1, which is the
    // tube's share.
    const double middleAboveNeck = (level - neck) - height / 2;
    const double smallerPart = height / 2 - std::abs(middleAboveNeck);
    const bool mostlyCone = middleAboveNeck < 0;
    // The two middles are half the smaller part apart, and the model is 2 high, so the factors
    // cancel. In the example they are 0.5 and 0.55, which is 0.05 of the height or 0.1 in model
    // units. At most one slice crosses the neck, so this adds up only once.
    model_.neckOffset->y += mostlyCone ? smallerPart : -smallerPart;

    Wall cone = wallOf(slice);
    Wall tube{area_.adjustBrightness(slice.color, kTubeBrightness), slice.layerNo + kTubeGroupOffset};
    (mostlyCone ? tube : cone).flags = 0;
    // The neck lies inside a single slice, so its edges do not take the border colour.
    raiseTo(slice, makeRing(neck, tubeRadius_, kTransparent), cone);
    raiseTo(slice, makeRing(level, tubeRadius_, slice.style.border.color), tube);
    slice.partCount = 2;
}

void SolidBuilder::raiseToTip(PyramidSlice& slice) {
    const Wall wall = wallOf(slice);
    // Every entry is the same point, which lets makeSlants treat the tip like a ring. A slice that
    // ends here keeps a null `top`.
    const std::vector<Point3D*> tip(model_.segmentCount, engine_.createPoint(0, kModelHeight, 0));
    const std::vector<Edge3D*> slants = makeSlants(slice, tip, wall.flags);
    std::vector<Point3D*> normals;
    for (int i = 0; i < model_.segmentCount; ++i) {
        if (!normals_.empty())
            normals = {normals_[next(i)], normals_[i], makeNormal(*normals_[next(i)] + *normals_[i])};
        // The tip has no normal of its own, so each triangle uses the mean direction of its two
        // lower corners there.
        addSideFace(slice, wall, i, {ring_.edges[i], slants[i], slants[next(i)]}, normals);
    }
}

// ---- View and light ----

void applyView(PyramidModel& model, const PyramidShape& shape) {
    // A flat profile stands for a solid that looks the same after the rotation, and must itself face the viewer.
    const double rotation = shape.isCone() || model.isFlat ? 0 : shape.rotation;
    // The extra half turn puts the base of a funnel at the top.
    Matrix3D view = Matrix3D::exactView(shape.elevation + (shape.isFunnel() ? 180 : 0), rotation, shape.twist);

    // The radius of a square is half its side.
    const double across = model.segmentCount == 4 ? std::sqrt(2.0) : 1;
    // These scale the model's own axes before it is turned. A radius of 100 and a height of 300
    // give 1.5 for y, and 2 * 1.5 * 100 = 300 after the display scale. A square's corners at 45
    // degrees have x = 0.707, which the root of 2 brings to 1.
    const double columnScales[] = {across, shape.height / (kModelHeight * shape.radius), across};
    for (std::size_t i = 0; i < view.m.size(); ++i) view.m[i] *= columnScales[i % 3];

    // Moves the middle of the solid to the origin, so that it turns about that point and lands on
    // the chart's centre.
    model.engine.setTranslate(0, -kModelHeight / 2, 0);
    model.engine.setTransform(view);
    model.engine.setDisplayScale(shape.radius, -static_cast<double>(shape.radius), shape.center.x, shape.center.y);
    model.engine.commitTransform();
}

/// The light falls squarely on the face that looks most directly at the viewer.
void aimLight(PyramidModel& model) {
    constexpr double kTieBreak = 0.00001;
    const std::vector<Surface3D*>& faces = model.slices.front().sides;
    Surface3D* lit = nullptr;
    for (int i = 0; i < model.segmentCount; ++i) {
        const Point3D& normal = *faces[i]->getNormal();
        // Where two faces look at the viewer equally, the one that looks further up wins: with z =
        // 0.7 for both and y = 0.3, 0.700003 beats 0.7. On a full tie the earlier face stays.
        if (normal.z > 0 && (!lit || normal.z + kTieBreak * normal.y > lit->getNormal()->z)) {
            lit = faces[i];
            model.litFace = i;
        }
    }
    // If no side face looks toward the viewer, litFace stays -1 and the engine keeps its
    // directions.
    if (!lit) return;

    Point3D direction = lit->vertexNormals.empty() ? *lit->getNormal() : Point3D{};
    for (const Point3D* normal : lit->vertexNormals) direction = direction + *normal;
    model.engine.setLightDirection(direction.x, direction.y, direction.z);
    model.engine.setViewDirection(direction.x, direction.y, direction.z);
}

}  // namespace

std::unique_ptr<PyramidModel> buildPyramid(const PyramidShape& shape, const PyramidShading& shading,
                                           std::vector<PyramidSlice> slices, int layerCount, DrawArea& area) {
    double amounts = 0;
    double gaps = 0;
    for (const PyramidSlice& slice : slices) {
        amounts += slice.amount;
        // The last layer has nothing above it, so its gap takes no room.
        if (slice.layerNo != layerCount - 1) gaps += slice.style.gap;
    }
    // This also guards later divisions, by 1 - gaps and by the radius, and the uses of the first
    // slice.
    if (slices.empty() || gaps >= 1 || shape.radius == 0) return nullptr;

    auto model = std::make_unique<PyramidModel>();
    model->slices = std::move(slices);
    // Two faces can stand for a cone only if a gradient paints its roundness; lighting needs the
    // full ring of normals.
    const bool profileSuffices =
        shape.isSideOn() && (!shape.isCone() || shading.mode == PyramidShading::Mode::kGradient);
    model->isFlat = profileSuffices && shape.segmentCount() > kProfileSegments;
    model->segmentCount = model->isFlat ? kProfileSegments : shape.segmentCount();
    model->up = model->engine.createVector(0, 1, 0);
    // Must exist before the build, which writes to it when a slice crosses the neck.
    model->neckOffset = model->engine.createVector(0, 0, 0);
    // Scales the total so that the gaps fit in: amounts of 30 and 50 with a gap of 0.2 between
    // them give 80 / 0.8 = 100, so the slices fill 0 to 0.3 and 0.5 to 1.
    SolidBuilder(*model, shape, shading, area).build(amounts / (1 - gaps), layerCount);
    applyView(*model, shape);
    aimLight(*model);
    return model;
}

}  // namespace plotwerk
