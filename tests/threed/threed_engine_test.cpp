/*
 * Checks the 3-D engine in two stages: first its arithmetic on single points, normals and
 * brightness, then a whole cube built from shared corners and edges. Points, edges and surfaces
 * are created in model space and moved together by commitTransform, after which the pointers
 * handed out earlier see the new places. Faces are then painted in a chosen order, and the edges
 * collected after each one show which face draws a shared edge.
 */
#include "threed/threed_engine.h"

#include <algorithm>
#include <map>
#include <set>

#include "draw/surface/surface_test.h"
#include "threed/curve_tracer.h"

namespace plotwerk::test {
namespace {

TEST(ThreeDEngine, MovesThenTurnsThenMagnifiesWhatIsNear) {
    ThreeDEngine engine;
    engine.setTranslate(1, 0, 0);
    engine.setTransform({{0, -1, 0, 1, 0, 0, 0, 0, 1}});
    engine.setPerspective(1e6);
    // Moving gives (2, 3, 50) and turning (−3, 2, 50); with the viewer this far off no
    // magnification may show.
    EXPECT_EQ(engine.transformPoint({1, 3, 50}), (Point3D{-3, 2, 50}));
    engine.setPerspective(100);
    // The factor is 100 / (100 − 50) = 2, applied to x and y but not to z.
    EXPECT_EQ(engine.transformPoint({1, 3, 50}), (Point3D{-6, 4, 50}));
    // At the viewer's own depth the divisor is 0, and the factor stops at 100.
    EXPECT_EQ(engine.transformPoint({1, 3, 100}), (Point3D{-300, 200, 100}));
    // A vector is a direction, so it is turned but neither moved nor magnified.
    EXPECT_EQ(engine.transformVector({1, 3, 50}), (Point3D{-3, 1, 50}));
}

TEST(ThreeDEngine, KeepsNormalsAtRightAnglesUnderShear) {
    ThreeDEngine engine;
    // The matrix takes the vector to (1, −1, 9). Put through the same matrix, the normal would
    // become (10, 5, 0), whose dot product with it is 5 rather than 0, so normals need a transform
    // of their own.
    engine.setTransform({{2, 1, 0, 0, 3, 1, 1, 0, 4}});
    const Point3D* inPlane = engine.createVector(1, -1, 2);
    const Point3D* normal = engine.createNormal(4, 2, -1);
    engine.commitTransform();
    EXPECT_NEAR(dot(*inPlane, *normal), 0, 1e-12);
    EXPECT_NEAR(dot(*normal, *normal), 1, 1e-12);

    // This matrix has no inverse and sends the vector itself to zero, yet a normal of unit length
    // must come out.
    engine.setTransform({{0, 1, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(engine.transformNormal({5, 0, 0}), (Point3D{0, 1, 0}));
}

TEST(ThreeDEngine, LightsTheSideThatTheDiffuseTermNames) {
    const ThreeDEngine engine;
    const Point3D toward{0, 0, 1};
    const Point3D away{0, 0, -1};
    const Point3D tilted{0.6, 0, 0.8};
    EXPECT_EQ(engine.computeBrightness(&toward, 1, 1, 0, 0), 1);
    EXPECT_EQ(engine.computeBrightness(&away, 1, 1, 1, 1), 0.5);
    EXPECT_EQ(engine.computeBrightness(&away, 1, -1, 0, 0), 1);
    // Half stays whatever the tilt, the diffuse part adds 0.5 × 0.8, and the highlight adds the
    // square of 0.28 = 2 × 0.8² − 1, the cosine of twice the tilt.
    EXPECT_NEAR(engine.computeBrightness(&tilted, 1, 1, 2, 2), 0.5 + 0.4 + 0.28 * 0.28, 1e-12);
}

/// A cube of 40 pixels in the middle of the surface, wound counter-clockwise as seen from outside.
class CubeTest : public SurfaceTest {
protected:
    // The order must match the rows of kFaces in build, as faces are looked up by these values.
    enum Face { kFront, kBack, kRightFace, kLeftFace, kTopFace, kBottomFace };

    // Bits 0, 1 and 2 of a corner's number say whether its x, y and z are 40 or 0, so corner 5 is
    // (40, 0, 40). Everything has to be created before the commit at the end.
    void build(double elevation, double rotation, bool smooth = false) {
        constexpr int kFaces[6][4] = {{4, 5, 7, 6}, {0, 2, 3, 1}, {1, 3, 7, 5},
                                      {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}};
        engine.setTranslate(-20, -20, -20);
        engine.setTransform(Matrix3D::view(elevation, rotation, 0));
        // Flips y, as rows count downwards, and puts the centre of the cube at pixel (100, 50).
        engine.setDisplayScale(1, -1, 100, 50);
        for (int i = 0; i < 8; ++i)
            corners.push_back(engine.createPoint(i & 1 ? 40 : 0, i & 2 ? 40 : 0, i & 4 ? 40 : 0));

        const std::vector<Point3D*> normals(smooth ? 4 : 0, engine.createNormal(0, 0, 1));
        for (const auto& face : kFaces) {
            std::vector<Edge3D*> loop;
            for (int i = 0; i < 4; ++i) loop.push_back(edgeBetween(face[i], face[(i + 1) % 4]));
            faces.push_back(engine.createSurface(loop, normals, kRed));
            faces.back()->groupId = 1;
        }
        engine.commitTransform();
    }

    // Neighbouring faces run along their common edge in opposite directions. Sorting the two
    // corners gives both the same key, so the 24 sides of the faces share 12 edges.
    Edge3D* edgeBetween(int a, int b) {
        Edge3D*& edge = edges[std::minmax({a, b})];
        return edge ? edge : edge = engine.createEdge(corners[a], corners[b], kBlack);
    }

    /// Paints a face, and returns how many edges have been collected by then.
    int paint(Face face) {
        faces[face]->paint(&engine, area.get());
        faces[face]->collectEdge(&tracer, &engine);
        area->commitSuperPixels();
        return static_cast<int>(std::count_if(edges.begin(), edges.end(), [](auto e) { return e.second->collected; }));
    }

    ThreeDEngine engine;
    CurveTracer tracer;
    std::vector<Point3D*> corners;
    std::map<std::pair<int, int>, Edge3D*> edges;
    std::vector<Surface3D*> faces;
};

TEST_F(CubeTest, HasAClosedSilhouetteOfSixEdges) {
    build(30, 45);
    std::vector<Surface3D*> visible{faces[kFront], faces[kRightFace], faces[kTopFace]};
    // Each turn starts from another face, as the outline may not depend on the order given.
    for (int turn = 0; turn < 3; ++turn) {
        std::rotate(visible.begin(), visible.begin() + 1, visible.end());
        const std::vector<Edge3D*> outline = engine.getSilhouette(visible);
        std::set<const Point3D*> vertices;
        for (int i = 0; i < countOf(outline); ++i)
            vertices.insert(outline[i]->sharedPoint(*outline[(i + 1) % outline.size()]));
        EXPECT_THAT(outline, SizeIs(6));
        // Corner 7 is shared by all three visible faces and lies inside the outline; corner 0 is
        // on none of them.
        EXPECT_THAT(vertices, testing::UnorderedElementsAreArray(corners.begin() + 1, corners.end() - 1));
    }
    EXPECT_THAT(engine.getSilhouette({faces[kBack], faces[kLeftFace]}), IsEmpty());
}

TEST_F(CubeTest, ShadesAFlatFaceByItsAngleToTheLight) {
    build(0, 60);
    paint(kFront);
    // At 60° the light adds half of 0.5 to the constant 0.5, which makes 0.75.
    EXPECT_NEAR(redOf(area->getPixel(82, 50)), 255 * 0.75, 1);
}

TEST_F(CubeTest, ShadesAFaceWithABrushFromPointToPoint) {
    build(0, 0);
    faces[kFront]->setColorBrush(std::make_unique<Lighting3D>(corners[4], corners[5], std::vector{0, 0, 256, 1024}));
    paint(kFront);
    // The face spans columns 80 to 120, so column 90 is a quarter of the way and 110 three
    // quarters; the row makes no difference.
    EXPECT_NEAR(redOf(area->getPixel(90, 40)), 64, 4);
    EXPECT_NEAR(redOf(area->getPixel(110, 60)), 192, 4);
}

TEST_F(CubeTest, LeavesASharedEdgeToTheVisibleFaceThatIsPaintedLast) {
    build(30, 45);
    EXPECT_EQ(paint(kBack), 0);
    // The front shares two edges with faces still to come and leaves those to them. The right face
    // then adds three, and the top all four of its own.
    EXPECT_EQ(paint(kFront), 2);
    EXPECT_EQ(paint(kRightFace), 5);
    EXPECT_EQ(paint(kTopFace), 9);
}

TEST_F(CubeTest, OutlinesASmoothBodyOnlyAlongItsSilhouette) {
    build(30, 45, true);
    paint(kFront);
    EXPECT_THAT(newRecords(), Contains(StartsWith("GouraudShadedTriangle")).Times(2));
    paint(kRightFace);
    // The three edges between visible faces are left out, where a flat cube has nine.
    EXPECT_EQ(paint(kTopFace), 6);
}

}  // namespace
}  // namespace plotwerk::test
