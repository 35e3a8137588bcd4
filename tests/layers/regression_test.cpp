/*
 * Feeds small point sets to the regression models and compares parameters, curve values, errors
 * and correlation with known numbers. The fitting helper hands back a filled model, which the
 * tests then query. One table holds all five kinds to the same seven points; the other tests cover
 * huge x values, a single x, logarithms on the negative side and polynomials with too few points.
 */
#include "layers/trend/regression.h"

#include <gtest/gtest.h>

#include <memory>

#include "layers/trend/polynomial_regression.h"

namespace plotwerk::nqv {
namespace {

using Points = std::vector<PointF>;

template <class Model>
Model fitted(Model model, const Points& points) {
    // List order matters: a logarithmic model takes its side from the first usable point.
    for (const auto [x, y] : points) model.setData(x, y);
    return model;
}

// The expected values come from the normal equations, solved in exact fractions.
TEST(Regression, AgreesWithTheNormalEquations) {
    const Points points{{1, 2}, {2, 5}, {3, 4}, {4, 9}, {5, 12}, {6, 19}, {7, 27}};
    const auto linear = fitted(LinearRegression(), points);
    const auto constrained = fitted(ConstrainedLinearRegression(), points);
    const auto logarithmic = fitted(LogRegression(), points);
    const auto exponential = fitted(ExpRegression(), points);
    const auto quadratic = fitted(PolynomialRegression(2), points);
    // The freedom is the 7 points less the fitted parameters: 5 for a line, 6 through the origin,
    // 4 for a quadratic. The constrained slope is the sum of xy over the sum of squared x, 423 /
    // 140 = 3.021429. The exponential row describes ln y, so y at 5.5 is e^(0.433515 + 0.413453 *
    // 5.5) = 14.99.
    const struct {
        const Regression& model;
        std::vector<double> parameters;
        int freedom;
        double correlation, error, y, lineError, pointError;
    } cases[] = {
        {linear, {-4.714286, 3.964286}, 5, 0.946818, 3.188148, 17.089286, 1.506258, 3.526060},
        {constrained, {0, 3.021429}, 6, 0.912730, 3.695396, 16.617857, 1.717749, 4.075121},
        {logarithmic, {-2.377660, 11.101681}, 5, 0.840546, 5.367643, 16.547909, 2.557938, 5.945977},
        {exponential, {0.433515, 0.413453}, 5, 0.975598, 0.220196, 14.991841, 0.104033, 0.243535},
        {quadratic, {4, -1.845238, 0.726190}, 4, 0.993332, 1.277087, 15.818452, 0.650779, 1.433341},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (int i = 0; i < countOf(c.parameters); ++i) EXPECT_NEAR(c.model.getParam(i), c.parameters[i], 1e-6);
        // Indexes on either side of the parameters answer with no value instead of reading past
        // them.
        EXPECT_EQ(c.model.getParam(countOf(c.parameters)), kNoValue);
        EXPECT_EQ(c.model.getParam(-1), kNoValue);
        EXPECT_EQ(c.model.getDOF(), c.freedom);
        EXPECT_NEAR(c.model.getCorr(), c.correlation, 1e-6);
        EXPECT_NEAR(c.model.getStdErr(), c.error, 1e-6);
        EXPECT_NEAR(c.model.getY(5.5), c.y, 1e-6);
        EXPECT_NEAR(c.model.getLineErr(5.5), c.lineError, 1e-6);
        EXPECT_NEAR(c.model.getPointErr(5.5), c.pointError, 1e-6);
    }
}

TEST(Regression, FitsDatesThatAreMinutesApart) {
    // The square of such an x is about 4e21, where neighbouring doubles lie 524288 apart, while
    // the squared deviations here add up to only 18000. Sums of raw squares would lose the slope
    // of 3 / 60 = 0.05.
    const double noon = 63'800'000'000;
    const auto model = fitted(LinearRegression(), {{noon, 1}, {noon + 60, 4}, {noon + 120, 7}, {noon + 180, 10}});
    EXPECT_DOUBLE_EQ(model.getParam(1), 0.05);
    EXPECT_DOUBLE_EQ(model.getY(noon + 240), 13);
    EXPECT_DOUBLE_EQ(model.getCorr(), 1);
}

TEST(Regression, PointsAtOneXGiveThatXAndNoSlope) {
    // Only (3, 5) is finite, so the other two points must leave no trace. Parameter 0 then holds
    // the x of an upright line, not an intercept.
    const auto line = fitted(LinearRegression(), {{3, 5}, {4, NAN}, {INFINITY, 1}});
    EXPECT_EQ(line.getParam(0), 3);
    EXPECT_EQ(line.getParam(1), kNoValue);
    EXPECT_EQ(line.getY(3), 3);
    EXPECT_EQ(line.getY(4), kNoValue);
    EXPECT_EQ(line.getCorr(), 1);
    EXPECT_EQ(line.getStdErr(), 0);
    EXPECT_EQ(line.getLineErr(3), kNoValue);
    // The x itself comes back, not its logarithm.
    EXPECT_DOUBLE_EQ(fitted(LogRegression(), {{-3, 1}, {-3, 2}}).getParam(0), -3);
    EXPECT_EQ(LogRegression().getParam(0), kNoValue);
}

TEST(Regression, TheFirstPointChoosesTheSideOfALogarithm) {
    // Zero has no logarithm and drops out, so -1 picks the negative side. The point at 2 counts by
    // its magnitude: the curve runs through 1 at -1 and 3 at -2.
    const auto logarithmic = fitted(LogRegression(), {{0, 9}, {-1, 1}, {2, 3}});
    EXPECT_EQ(logarithmic.getY(2), kNoValue);
    EXPECT_DOUBLE_EQ(logarithmic.getY(-2), 3);

    // Measured from 10, the values are 0, -2 and -4. The zero drops out and the rest double with
    // each step, giving -8 at x = 3, which is 2.
    ExpRegression belowTen;
    belowTen.setOrigin(0, 10);
    EXPECT_NEAR(fitted(belowTen, {{0, 10}, {1, 8}, {2, 6}}).getY(3), 2, 1e-12);
}

TEST(Regression, APolynomialMakesDoWithFewPoints) {
    // Three points settle only 1 + x², so the cubic term is 0 and the freedom is 3 - 4 = -1.
    auto cubic = fitted(PolynomialRegression(3), {{0, 1}, {1, 2}, {2, 5}});
    EXPECT_NEAR(cubic.getY(3), 10, 1e-12);
    EXPECT_EQ(cubic.getParam(3), 0);
    EXPECT_EQ(cubic.getDOF(), -1);
    EXPECT_EQ(cubic.getStdErr(), 0);
    // A point added after results were read must count in the next ones. Through 1, 2, 5, 16 the
    // third difference is 6, which makes the cubic coefficient 1.
    cubic.setData(3, 16);
    EXPECT_NEAR(cubic.getParam(3), 1, 1e-12);

    // Each set has just one distinct finite x. Unlike a straight line, a polynomial then reports
    // nothing, not even that x.
    for (const Points& points : {Points{{1, 1}}, Points{{0, 1}, {0, 2}, {0, 3}}, Points{{1, 1}, {2, INFINITY}}}) {
        const auto unfit = fitted(PolynomialRegression(2), points);
        EXPECT_EQ(unfit.getParam(0), kNoValue);
        EXPECT_EQ(unfit.getY(1), kNoValue);
    }
}

}  // namespace
}  // namespace plotwerk::nqv
