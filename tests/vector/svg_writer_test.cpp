// The text that the SVG writer makes of single operations.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "base/ownership.h"
#include "base/plane_vectors.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/draw_svg.h"
#include "draw/glyph.h"
#include "draw/meta_draw.h"
#include "scenes.h"
#include "support/outputs.h"
#include "vector/path.h"
#include "vector/svg/element_writer.h"
#include "vector/svg/svg_gradients.h"
#include "writer_support.h"

namespace plotwerk::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr int kA = kDynamicColorBase;
constexpr int kB = kDynamicColorBase + 1;
constexpr int kRedToBlue[] = {0, 0xFF0000, 256, 0x0000FF};

/// Ids run on from one document to the next. Numbers them from 1 in order of appearance instead.
std::string withLocalIds(std::string_view text) {
    std::string result;
    std::map<std::string_view, size_t> numbers;
    for (size_t i = 0; i < text.size();) {
        const bool isId = result.ends_with(" id='") || result.ends_with("href='#") || result.ends_with("url(#");
        if (!isId) {
            result += text[i++];
            continue;
        }
        const size_t digits = text.find_first_of("0123456789", i);
        const size_t end = text.find_first_of("')", i);
        result += text.substr(i, digits - i);
        result += std::to_string(numbers.emplace(text.substr(digits, end - digits), numbers.size() + 1).first->second);
        i = end;
    }
    return result;
}

class SvgWriter : public testing::Test {
protected:
    SvgWriter() { restart(); }
    ~SvgWriter() override { glyphs->release(); }

    /// The document so far. The next one starts empty.
    std::string document() {
        nqv::ostrstream out;
        EXPECT_TRUE(svg->outSVG(out));
        restart();
        return withLocalIds(out.view());
    }

    /// The same without its frame: the definitions, then what is drawn.
    std::string content() {
        std::string text = document();
        text.erase(0, text.find("'preserve'>") + 11);
        const size_t group = text.find("<g font-family");
        text.erase(group, text.find('>', group) + 1 - group);
        return text.substr(0, text.rfind("</g></svg>"));
    }

    void fill(int color) { svg->roundedRect(0, 0, 9, 9, {}, {color, color, color, color}, color); }

    /// Appends glyphs 10 pixels apart.
    void addGlyphs(FakeFace& from, std::u32string_view characters, double baseline = 0, int color = Glyph::kTextColor) {
        for (const char32_t c : characters) {
            glyphs->glyphs().push_back({.character = static_cast<int>(c),
                                        .image = c == '_' ? nullptr : from.getGlyph(0, 0),
                                        .color = color,
                                        .x0 = 10.0 * glyphs->getCount(),
                                        .y0 = baseline});
            if (c == '_') glyphs->glyphs().back().character = Glyph::kNoCharacter;
        }
    }

    std::string textContent() {
        svg->text(*glyphs, 0, glyphs->getCount(), 100, 50, kBlack);
        glyphs->glyphs().clear();
        return content();
    }

    Owned<DrawArea> surface{DrawArea::create()};
    Owned<MetaDraw> source{MetaDraw::create(surface.get())};
    Owned<DrawSVG> svg;
    GlyphContainer* glyphs = GlyphContainer::create();
    FakeFace face;

private:
    void restart() {
        svg.reset(DrawSVG::create(source.get(), nullptr));
        svg->setSize(200, 100, kTransparent);
    }
};

TEST_F(SvgWriter, FrameFollowsTheOutputOptions) {
    EXPECT_THAT(document(), StartsWith("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<!DOCTYPE svg PUBLIC"));
    source->setOutputOptions("noxmldecl; nodoctype; width; height=<1'&>");
    EXPECT_EQ(
        document(),
        "<svg viewBox='0 0 200 100' width='200' height='&#60;1&#39;&#38;&#62;' xmlns='http://www.w3.org/2000/svg' "
        "xmlns:xlink='http://www.w3.org/1999/xlink' xml:space='preserve'><g font-family='Arial' font-size='11px' "
        "fill='none' fill-rule='evenodd' stroke-linecap='square' stroke-miterlimit='1.5'></g></svg>");
}

TEST_F(SvgWriter, LinesRunThroughPixelCentres) {
    svg->line(11.84567, 1234567, -0.25, 3, 0x40123456, 2);
    EXPECT_EQ(content(),
              "<line id='b1' x1='12.346' y1='1234567.5' x2='0.25' y2='3.5' stroke-width='2'/>"
              "<use xlink:href='#b1' stroke='#123456' stroke-opacity='0.749'/>");

    svg->continuePolyLine(0, 0, 5, 0, 1, 1);
    svg->continuePolyLine(5, 0, 5, 5, 1, 1);
    svg->continuePolyLine(5, 5, 0, 0, 1, 1);
    svg->continuePolyLine(0, 0, 9, 9, 2, 1);
    EXPECT_EQ(content(),
              "<polygon id='b1' points='0.5 0.5 5.5 0.5 5.5 5.5'/><use xlink:href='#b1' stroke='#000001'/>"
              "<polyline id='b2' points='0.5 0.5 9.5 9.5'/><use xlink:href='#b2' stroke='#000002'/>");
}

TEST_F(SvgWriter, RectanglesCoverThePixelsThatTheRasterWould) {
    const std::pair<int, const char*> cases[] = {{1, "x='10' y='20' width='11' height='21' rx='5'"},
                                                 {kTransparent, "x='11' y='21' width='9' height='19' rx='5'"},
                                                 {2, "x='10.5' y='20.5' width='10' height='20' rx='5'"}};
    for (const auto& [edge, box] : cases) {
        svg->roundedRect(10, 20, 20, 40, {5, 5, 5, 5}, {edge, edge, edge, edge}, 1);
        EXPECT_THAT(content(), HasSubstr(box));
    }
}

TEST_F(SvgWriter, AWholeEllipseTakesTwoArcs) {
    svg->outline().addArc2(10, 10, 4, 3, 0, 359.99999, 0, 3, 0, 3, 1, true);
    svg->outline().paint(1, true, false);
    EXPECT_EQ(content(),
              "<path id='b1' stroke-linecap='butt' d='M10.5,7.5 A4,3 0 0 0 10.5,13.5 A4,3 0 0 0 10.5,7.5 Z'/>"
              "<use xlink:href='#b1' fill='#000001'/>");
}

/// The points of the first path in `text`, in the order written.
std::vector<PointF> pathPoints(std::string_view text) {
    std::vector<PointF> points;
    const size_t start = text.find(" d='") + 4;
    const char* at = text.data() + start;
    const char* const end = text.data() + text.find('\'', start);
    while (at < end && *at != 'Z') {
        if (*at == ' ' || *at == 'M' || *at == 'L') {
            ++at;
            continue;
        }
        PointF point;
        at = std::from_chars(at, end, point.x).ptr + 1;
        at = std::from_chars(at, end, point.y).ptr;
        points.push_back(point);
    }
    return points;
}

/// The numbers of the path data in `text`, in the order written.
std::vector<std::string_view> pathNumbers(std::string_view text) {
    std::vector<std::string_view> numbers;
    const size_t start = text.find(" d='") + 4;
    const std::string_view data = text.substr(start, text.find('\'', start) - start);
    for (size_t at = data.find_first_of("-0123456789"); at != std::string_view::npos;) {
        const size_t end = std::min(data.find_first_of(" ,MLAZ", at), data.size());
        numbers.push_back(data.substr(at, end - at));
        at = data.find_first_of("-0123456789", end);
    }
    return numbers;
}

/// The value of a number of path data.
double valueOf(std::string_view number) {
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

/// Where a viewer puts the centre of an arc written "M x1,y1 A rx,ry 0 large sweep x2,y2", from its numbers.
PointF centreOfArc(std::span<const std::string_view> numbers) {
    const auto value = [&](size_t i) { return valueOf(numbers[i]); };
    const PointF from{value(0), value(1)};
    double rx = value(2);
    double ry = value(3);
    const bool isLarge = value(5) != 0;
    const bool isClockwise = value(6) != 0;
    const PointF to{value(7), value(8)};
    const PointF half = (from - to) * 0.5;
    const double scale = std::hypot(half.x / rx, half.y / ry);
    if (scale > 1) {
        rx *= scale;
        ry *= scale;
    }
    const double across = rx * rx * half.y * half.y + ry * ry * half.x * half.x;
    double factor = std::sqrt(std::max(rx * rx * ry * ry / across - 1, 0.0));
    if (isLarge == isClockwise) factor = -factor;
    return PointF{factor * rx * half.y / ry, -factor * ry * half.x / rx} + (from + to) * 0.5;
}

/// How the cubic curves of path data written "M x,y C x1,y1 x2,y2 x3,y3 ..." run round an ellipse.
struct CurvesRound {
    double farthestOff = 0;  ///< Pixels, at most, that a point of the curves lies off the ellipse.
    double turn = 0;         ///< Degrees, clockwise about the centre, from the first point to the last.
    PointF first, last;
};

CurvesRound curvesRound(std::span<const std::string_view> numbers, PointF centre, double rx, double ry) {
    const auto point = [&](size_t i) { return PointF{valueOf(numbers[i]), valueOf(numbers[i + 1])}; };
    const auto bearing = [&](PointF p) { return std::atan2((p.x - centre.x) / rx, (centre.y - p.y) / ry); };
    CurvesRound round{.first = point(0), .last = point(numbers.size() - 2)};
    double previous = bearing(round.first);
    for (size_t at = 2; at + 6 <= numbers.size(); at += 6) {
        const PointF p0 = point(at - 2);
        const PointF p1 = point(at);
        const PointF p2 = point(at + 2);
        const PointF p3 = point(at + 4);
        constexpr int kSteps = 32;
        for (int step = 1; step <= kSteps; ++step) {
            const double t = double(step) / kSteps;
            const double u = 1 - t;
            const PointF p = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
            const double off = std::abs(std::hypot((p.x - centre.x) / rx, (p.y - centre.y) / ry) - 1);
            round.farthestOff = std::max(round.farthestOff, off * std::max(rx, ry));
            const double now = bearing(p);
            round.turn += std::remainder(now - previous, 2 * std::numbers::pi) * 180 / std::numbers::pi;
            previous = now;
        }
    }
    return round;
}

// Six significant digits would leave whole pixels of numbers in the millions, and thousands further out: from 100,000
// on numbers keep their hundredths, and past where a double holds those, every digit that gives it back. Nearer ones
// keep the digits they are written with.
TEST(SvgNumbers, FarOnesKeepTheirHundredths) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {99999.5, 6, "99999.5"},
        {99999.94, 6, "99999.9"},
        {-99999.996, 6, "-100000"},
        {0.000123456789, 6, "0.000123457"},
        {100000, 6, "100000"},
        {100000.004, 6, "100000"},
        {123456.789, 6, "123456.79"},
        {123456.789, 10, "123456.789"},
        {-2328065.5, 6, "-2328065.5"},
        {39165130.5, 6, "39165130.5"},
        {2328066, 4, "2328066"},
        {999999.996, 6, "1000000"},
        {1e15, 6, "1000000000000000"},
        {1e15 + 0.125, 6, "1000000000000000.1"},
        {0x1p53 + 2, 6, "9007199254740994"},
        {1e20, 6, "1e+20"},
        {-1.5e308, 6, "-1.5e+308"},
        {HUGE_VAL, 6, "0"},
        {std::nan(""), 6, "0"},
    };
    for (const auto& [value, precision, expected] : cases) {
        std::string text;
        appendNumber(text, value, precision);
        EXPECT_EQ(text, expected) << value;
    }

    std::mt19937 random(11);
    std::uniform_real_distribution<double> magnitude(5, 17);
    for (int i = 0; i < 20'000; ++i) {
        const double value = std::pow(10.0, magnitude(random)) * (i % 2 == 0 ? 1 : -1);
        std::string text;
        appendNumber(text, value);
        const double written = valueOf(text);
        if (std::abs(value) < 1e14) {
            EXPECT_LE(std::abs(written - value), 0.01) << text;
        } else {
            EXPECT_EQ(written, value) << text;
        }
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        const size_t point = text.find('.');
        EXPECT_LE(point == std::string::npos ? 0 : text.size() - point - 1, 2) << text;
    }
}

// Shapes wholly off the page and further out than viewers hold are cut away whole: nothing is left to write.
TEST_F(SvgWriter, FarShapesOfWhichNothingShowsWriteNothing) {
    constexpr double kBeyondHeld = 1e7;
    svg->dashLineColor(kA, kBlack, 0x0403);
    const double x[] = {kBeyondHeld, kBeyondHeld + 50, kBeyondHeld};
    const double y[] = {10, 10, 60};
    for (const int edge : {kBlack, kA}) {
        svg->polygon(x, y, edge, 0x8080FF);
        svg->polygon(x, y, edge, kTransparent);
        svg->continuePolyLine(x[0], y[0], x[1], y[1], edge, 1);
        svg->continuePolyLine(x[1], y[1], x[2], y[2], edge, 1);
        EXPECT_THAT(content(), Not(HasSubstr(" id="))) << edge;
        svg->dashLineColor(kA, kBlack, 0x0403);
    }
}

// A box that reaches far up has its bottom edge placed from there, and a path its start.
TEST_F(SvgWriter, FarBoxesKeepTheirEdges) {
    svg->roundedRect(40, -2328066, 207, 118, {}, {kBlack, kBlack, kBlack, kBlack}, 0x3366CC);
    EXPECT_THAT(content(), HasSubstr("<rect id='b1' x='40.5' y='-2328065.5' width='167' height='2328184'/>"));
    svg->roundedRect(-341228, -500, 100, 1209600, {0, 0, 0, 60}, {kBlack, kBlack, kBlack, kBlack}, 0x3366CC);
    EXPECT_THAT(content(), HasSubstr("d='M-341227.5,1209540.5 L-341227.5,-499.5 L100.5,-499.5"));
}

// Viewers find an arc's centre again from its ends and radii, and draw it with curves of a quarter at most, which
// stray from it by 0.03 % of the radius. Six significant digits keep the centre for numbers below 100,000, which arcs
// there keep. Beyond, a chord near a diameter would take the centre hundreds of pixels away, and those curves stray by
// many pixels, so a far arc takes curves of its own, on its ellipse, or one arc whose centre and curves hold. So does a
// whole circle whose far side alone lies out there.
TEST_F(SvgWriter, ArcsKeepToTheirEllipsesAndNearOnesTheirDigits) {
    struct Case {
        double cx, cy;
        int rx, ry;
        double startAngle, endAngle;
        bool isReversed = false;
    };
    constexpr double kWhole = 359.99999;
    constexpr double kQuarterCurveStray = 2.7e-4;  // Of the radius.
    const Case near[] = {{50000, 40000, 49000, 49000, 10, 190}, {-50000, 3, 49999, 20000, 0, kWhole}};
    const Case far[] = {{66055, -65805, 93204, 93204, 0, kWhole},       {-999926, 60, 1000006, 1000006, 0, 180},
                        {636477, -848479, 900001, 1200015, 0, kWhole},  {150, 2000100, 2000003, 2000003, 1, 359},
                        {150, 2000100, 2000003, 2000003, -1, 1},        {150, 100, 3500001, 3500001, 10, 190},
                        {50000, 40000, 50000, 50000, 10, 190},          {1000000, 60, 50, 50, 10, 50},
                        {150, 2000100, 2000003, 2000003, 1, 359, true}, {150, 60000, 45000, 45000, 0, 359.9999999}};
    const auto offset = [](const Case& arc, double angle) {
        const double radians = angle * std::numbers::pi / 180;
        return PointF{arc.rx * std::sin(radians), arc.ry * std::cos(radians)};
    };
    const auto written = [&](const Case& arc) {
        const PointF start = offset(arc, arc.startAngle);
        const PointF end = offset(arc, arc.endAngle);
        svg->setSize(300, 200, kTransparent);
        svg->outline().addArc2(arc.cx, arc.cy, arc.rx, arc.ry, arc.startAngle, arc.endAngle, start.x, start.y, end.x,
                               end.y, 1, arc.isReversed);
        svg->outline().paint(kTransparent, true, false);
        return content();
    };
    for (const Case& arc : near) {
        const std::string text = written(arc);
        for (const std::string_view number : pathNumbers(text)) {
            EXPECT_LE(std::count_if(number.begin(), number.end(), [](char c) { return std::isdigit(c) != 0; }), 6)
                << text;
        }
    }
    for (const Case& arc : far) {
        const std::string text = written(arc);
        const PointF centre{arc.cx + 0.5, arc.cy + 0.5};
        const std::vector<std::string_view> numbers = pathNumbers(text);
        for (const std::string_view number : numbers) EXPECT_LT(std::abs(valueOf(number)), 1 << 22) << text;
        if (text.find(" A") != std::string::npos) {
            const PointF found = centreOfArc(numbers);
            EXPECT_LE(std::hypot(found.x - centre.x, found.y - centre.y), 1) << text;
            const bool isFar =
                std::ranges::any_of(numbers, [](auto number) { return std::abs(valueOf(number)) >= 1e5; });
            if (isFar) {
                EXPECT_LE(kQuarterCurveStray * std::max(arc.rx, arc.ry), 0.1) << text;
            }
            continue;
        }
        const CurvesRound round = curvesRound(numbers, centre, arc.rx, arc.ry);
        EXPECT_LE(round.farthestOff, 0.11) << text;
        const double sweep = nqv::pmod(arc.endAngle - arc.startAngle, 360);
        EXPECT_NEAR(round.turn, arc.isReversed ? -sweep : sweep, 1e-4) << text;
        PointF start = centre + PointF{offset(arc, arc.startAngle).x, -offset(arc, arc.startAngle).y};
        PointF end = centre + PointF{offset(arc, arc.endAngle).x, -offset(arc, arc.endAngle).y};
        if (arc.isReversed) std::swap(start, end);
        EXPECT_LE(std::hypot(round.first.x - start.x, round.first.y - start.y), 0.01) << text;
        EXPECT_LE(std::hypot(round.last.x - end.x, round.last.y - end.y), 0.01) << text;
        EXPECT_LE(numbers.size(), 2 + 6 * 32) << text;
    }
}

// A page with a side beyond the 2^22 pixels that viewers hold can only be shown scaled down by that side over 2^22, so
// the chords of an arc that runs far out stray from it by a twentieth of a pixel as shown, however large the page.
TEST_F(SvgWriter, ChordsOfFarArcsAreAsFineAsThePageCanBeShown) {
    struct Case {
        Size page;
        int centre;  ///< Of a circle through the page's corner, on its diagonal.
    };
    const Case cases[] = {{{4000, 3000}, 1 << 22}, {{1 << 23, 1 << 23}, 1 << 24}, {{1 << 30, 0x7FFFFFFE}, 1 << 30}};
    for (const auto& [page, centre] : cases) {
        svg->setSize(page.width, page.height, kTransparent);
        const int radius = static_cast<int>(std::lround(centre * std::numbers::sqrt2));
        svg->outline().addArc2(centre, centre, radius, radius, 0, 359.99999, 0, radius, 0, radius, 1, false);
        svg->outline().paint(1, true, false);
        const std::vector<PointF> points = pathPoints(content());

        const double shrink = std::max(std::max(page.width, page.height) / double{1 << 22}, 1.0);
        const double tolerance = 0.05 * shrink;
        const double widestChord = 2 * std::acos(1 - tolerance / radius);
        EXPECT_LE(points.size(), 2 * std::ceil(2 * std::numbers::pi / widestChord)) << page.width;

        // Near the corner, where the written coordinates are precise enough to tell, and within the page's reach.
        constexpr double kPrecise = 4000;
        const PointF middle = toPage(centre, centre);
        int checked = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            const PointF from = points[i - 1];
            const PointF to = points[i];
            const auto isPrecise = [](PointF p) { return std::abs(p.x) < kPrecise && std::abs(p.y) < kPrecise; };
            if (!isPrecise(from) || !isPrecise(to)) continue;
            const PointF half = (from + to) * 0.5 - middle;
            EXPECT_LE(radius - std::hypot(half.x, half.y), tolerance + 0.01) << page.width << " " << i;
            ++checked;
        }
        if (page.width < (1 << 24)) {
            EXPECT_GE(checked, 2) << page.width;
        }
    }
}

// Such a page is held as it is shown: curves that keep within it stay curves, however large, and only what runs
// further out than the page is cut and split.
TEST_F(SvgWriter, CurvesWithinAPageBeyondWhatViewersHoldStayCurves) {
    const PointF centre{(1 << 29) + 0.5, (1 << 30) + 0.5};
    for (const int radius : {1 << 20, 1 << 28, 1 << 29}) {
        svg->setSize(1 << 30, 0x7FFFFFFE, kTransparent);
        svg->outline().addArc2(1 << 29, 1 << 30, radius, radius, 0, 359.99999, 0, radius, 0, radius, 1, false);
        svg->outline().paint(1, true, false);
        const std::string text = content();
        EXPECT_EQ(test::occurrences(text, " L"), 0) << radius;
        if (text.find(" A") != std::string::npos) {
            EXPECT_EQ(test::occurrences(text, " A"), 2) << radius;
            EXPECT_EQ(test::occurrences(text, " C"), 0) << radius;
            continue;
        }
        // Far arcs are written as curves of their own, which run once round the circle and keep to it.
        const CurvesRound round = curvesRound(pathNumbers(text), centre, radius, radius);
        EXPECT_NEAR(round.turn, 360, 1e-4) << radius;
        EXPECT_LE(round.farthestOff, 0.06) << radius;
        const PointF top = centre - PointF{0, double(radius)};
        EXPECT_LE(std::hypot(round.first.x - top.x, round.first.y - top.y), 0.01) << radius;
        EXPECT_LE(std::hypot(round.last.x - top.x, round.last.y - top.y), 0.01) << radius;
    }
    svg->setSize(1 << 30, 0x7FFFFFFE, kTransparent);
    svg->outline().addArc2(1 << 29, 1 << 30, 1 << 30, 1 << 30, 0, 359.99999, 0, 1 << 30, 0, 1 << 30, 1, false);
    svg->outline().paint(1, true, false);
    const std::string text = content();
    EXPECT_EQ(test::occurrences(text, " A") + test::occurrences(text, " C"), 0);
}

TEST_F(SvgWriter, DecodesDashPatterns) {
    const std::pair<int, const char*> cases[] = {{0x0505, " stroke-dasharray='5,5'/>"},
                                                 {0x04030201, " stroke-dasharray='4,3,2,1'/>"},
                                                 {0x04000201, " stroke-dasharray='6,1'/>"},
                                                 {0x0500, " stroke='#000000'/>"}};
    for (const auto& [code, ending] : cases) {
        svg->dashLineColor(kA, kBlack, code);
        svg->line(0, 0, 9, 9, kA, 1);
        EXPECT_THAT(content(), EndsWith(ending));
    }
}

// Viewers dash at most 2^18 rounds of a pattern along one shape and stroke a longer one whole, so a dashed outline
// that runs longer is written as dashed runs of its own. Where the outline falls against that depends on its length
// alone: a circle's crosses it between two radii a pixel apart, and an ellipse whose larger radius round a whole turn
// would pass it keeps its arcs while the ellipse itself runs shorter, as does a quarter of a circle whose whole turn
// would pass it.
TEST_F(SvgWriter, DashedCurvesAreCutJustPastTheMostDashesViewersDash) {
    constexpr int kRound = 10;
    const double lastWholeRadius = std::floor(0x1p18 * kRound / (2 * std::numbers::pi));
    struct Case {
        double rx, ry;
        bool isQuarter;
        bool isCut;
    };
    const Case cases[] = {{lastWholeRadius, lastWholeRadius, false, false},
                          {lastWholeRadius + 1, lastWholeRadius + 1, false, true},
                          {450'000, 380'000, false, false},
                          {450'000, 390'000, false, true},
                          {1'600'000, 1'600'000, true, false}};
    for (const auto& [rx, ry, isQuarter, isCut] : cases) {
        svg->setSize(300, 200, kTransparent);
        svg->dashLineColor(kA, kBlack, 0x0505);
        const double cy = ry + 100;  // The top of the ellipse lies on the page.
        if (isQuarter) {
            svg->outline().addArc(150, cy, int(rx), int(ry), 0, ry, rx, 0, kA);
        } else {
            svg->outline().addArc(150, cy, int(rx), int(ry), 0, ry, 0, -ry, kA);
            svg->outline().addArc(150, cy, int(rx), int(ry), 0, -ry, 0, ry, kA);
        }
        svg->outline().paint(kTransparent, false, false);
        const std::string text = content();
        EXPECT_EQ(text.find("<polyline") != std::string::npos, isCut) << rx << " " << ry;
        EXPECT_EQ(text.find("<path") != std::string::npos, !isCut) << rx << " " << ry;
    }
}

TEST_F(SvgWriter, ClearStopsFadeTheirNeighboursOut) {
    svg->linearGradientColor(kA, 0, 0, 100, 0, std::vector{0, 0xFF0000, 50, kTransparent, 100, 0x400000FF}, false);
    EXPECT_EQ(content(),
              "<defs><linearGradient id='b1' x1='0.5' y1='0.5' x2='100.5' y2='0.5' spreadMethod='pad' "
              "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"
              "<stop offset='0.5' stop-color='#ff0000' stop-opacity='0'/>"
              "<stop offset='0.50001' stop-color='#0000ff' stop-opacity='0'/>"
              "<stop offset='1' stop-color='#0000ff' stop-opacity='0.749'/></linearGradient></defs>");

    svg->linearLightingColor(kA, std::vector{0, 0, 64, 1024, 128, 4096}, kBlack, 0, 0, 1, 1, false);
    EXPECT_THAT(content(), HasSubstr("<stop offset='0' stop-color='#000000'/>"
                                     "<stop offset='0.25' stop-color='#000000' stop-opacity='0.001'/>"
                                     "<stop offset='0.25001' stop-color='#ffffff' stop-opacity='0.000999'/>"
                                     "<stop offset='0.5' stop-color='#ffffff' stop-opacity='0.75'/>"));
}

/// The number in the first attribute `name` of the text, or NaN.
double attributeOf(std::string_view text, std::string_view name) {
    const std::string opening = " " + std::string(name) + "='";
    const size_t at = text.find(opening);
    double value = std::nan("");
    if (at != std::string_view::npos) {
        const char* first = text.data() + at + opening.size();
        std::from_chars(first, text.data() + text.size(), value);
    }
    return value;
}

// A part of a repeating gradient shows what the same part moved by whole periods does, however far out it lies. From
// 2^53 on a double steps by two or more, where counting the periods in doubles stood still.
TEST(SvgGradientParts, FarRepeatingPartsShowWhatTheNearOnesDo) {
    const std::vector<SVGStop> stops = gradientStops(std::vector<int>{0, 0xFF0000, 64, 0x4000FF00, 256, 0x0000FF});
    const struct {
        double from, to;
        double nearFrom, nearTo;
    } parts[] = {
        {0x1p53 + 4, 0x1p53 + 6, 0, 2},
        {-0x1p53 - 8, -0x1p53 - 6, 0, 2},
        {0x1p58, 0x1p58 + 64, 0, 64},
        {-0x1p52 + 0.5, -0x1p52 + 2.5, 0.5, 2.5},
    };
    const auto fields = [](const std::vector<SVGStop>& part) {
        std::vector<std::tuple<double, int, double>> values;
        for (const SVGStop& stop : part) values.emplace_back(stop.percent, stop.rgb, stop.opacity);
        return values;
    };
    for (const auto& part : parts) {
        const std::vector<SVGStop> near = stopsBetween(stops, part.nearFrom, part.nearTo, Spread::Repeat);
        ASSERT_FALSE(near.empty());
        EXPECT_EQ(fields(stopsBetween(stops, part.from, part.to, Spread::Repeat)), fields(near)) << part.from;
    }
    // Far pages hold their paint by whole periods before their parts run across more than a few.
    EXPECT_EQ(stopsBetween(stops, 0.5, 0.5 + kMostPeriods, Spread::Repeat).back().percent, 100);
    EXPECT_TRUE(stopsBetween(stops, 0.5, 1e300, Spread::Repeat).empty());
}

// The raster starts each period of a repeating gradient over on a pixel centre. A viewer that reads the document in
// single precision has to see that pixel clearly inside the new period, not at the end of the one before.
TEST_F(SvgWriter, RepeatingGradientsStartEachPeriodOnTheRastersPixels) {
    const std::pair<PointF, PointF> axes[] = {{{0, 40}, {0, 110}}, {{12, 3}, {30, 3}}, {{3, 5}, {23, 25}}};
    for (const auto& [from, to] : axes) {
        svg->linearGradientColor(kA, from.x, from.y, to.x, to.y, kRedToBlue, true);
        const std::string text = content();
        const PointF start{attributeOf(text, "x1"), attributeOf(text, "y1")};
        const PointF way = PointF{attributeOf(text, "x2"), attributeOf(text, "y2")} - start;
        for (int period = 0; period < 3; ++period) {
            const PointF firstPixel = PointF{from.x + 0.5, from.y + 0.5} + (to - from) * period;
            const double position = plane::dot(firstPixel - start, way) / plane::dot(way, way);
            const double intoPeriod = position - std::floor(position);
            EXPECT_GT(intoPeriod, 1e-5) << text;
            EXPECT_LT(intoPeriod, 1e-3) << text;
        }
    }
}

TEST_F(SvgWriter, TransformedEllipticGradientKeepsItsShape) {
    svg->radialGradientColor(kA, 100, 100, 50, 25, kRedToBlue, false);
    svg->transformedColor(kB, kA, {4096, 0, 40960, 0, 4096, 81920});
    fill(kB);
    const std::string text = content();
    EXPECT_THAT(text, HasSubstr("<radialGradient id='b1' cx='100' cy='200' r='50'"));
    EXPECT_THAT(text, HasSubstr("xlink:href='#b1' gradientTransform='matrix(1,-0,-0,1,-10,-20) scale(1,0.5)'/>"));
}

TEST_F(SvgWriter, ViewersAcceptTheSteepGradientsOfSlivers) {
    // From a surface chart: the first is too steep, the second too lopsided, for a viewer's fixed-point numbers.
    const std::tuple<AffineMap, PointF, int> slivers[] = {
        {{2.6775e8, -1.3766e8, -6.446e10, 287.3, 558.7, 0}, {302, 119}, 1},
        {{-29647, 2.2233e6, -4.0071e8, -4.638, -0.06184, 0}, {199, 184}, 4},
    };
    for (const auto& [map, at, zoom] : slivers) {
        svg->setSize(400, 300, kWhite);
        svg->linearGradientColor(kA, -0.5, -0.5, 4095.5, -0.5, kRedToBlue, false);
        svg->transformedColor(kB, kA, map);
        svg->polygon(std::vector{at.x, at.x + 2, at.x + 2}, std::vector{at.y, at.y, at.y + 0.1}, kTransparent, kB);
        svg->resize(400 * zoom, 300 * zoom);
        renderSvg(writeScratchFile("sliver.svg", document()));
    }
}

TEST_F(SvgWriter, ColoursThatBuildOnThemselvesPaintNothing) {
    svg->dashLineColor(kA, kB, 0x0101);
    svg->brushedTextureColor(kB, kA, 24);
    fill(kA);
    EXPECT_THAT(content(), Not(HasSubstr("<use")));

    // Meeting a colour twice side by side is no circle.
    svg->dashLineColor(kA, kBlack, 0x0101);
    svg->zoneColor(kB, false, 5, kA, kA);
    fill(kB);
    EXPECT_EQ(occurrences(content(), "<use"), 2);
}

// An image whose header states a side of less than a pixel shows nothing, and its cell gets no copies; sides too long
// for their sums to fit an int are repeated like any other.
TEST_F(SvgWriter, PatternsOfImagesWithAbsurdHeadersAreRepeatedOnlyWhereTheyCanShow) {
    for (const std::string& file : hostileImageFiles()) {
        SCOPED_TRACE(file);
        const std::string bytes = readFile(file);
        const auto [width, height] = DrawArea::getImageSize({bytes.data(), countOf(bytes)});
        svg->patternColor2(kA, file.c_str(), 0, 0);
        fill(kA);
        const std::string text = content();
        const size_t start = text.find("<pattern");
        ASSERT_NE(start, std::string::npos);
        const std::string pattern = text.substr(start, text.find("</pattern>", start) - start);
        EXPECT_EQ(occurrences(pattern, "<image"), 1);
        // A page 200 pixels across needs cells of at least 4 pixels a side.
        EXPECT_EQ(occurrences(pattern, "<use"), width < 1 || height < 1 ? 0 : 3);
    }
}

TEST_F(SvgWriter, PendingLineKeepsTheColourItWasDrawnIn) {
    svg->dashLineColor(kA, 1, 0x0101);
    svg->continuePolyLine(0, 0, 5, 5, kA, 1);
    svg->dashLineColor(kA, 2, 0x0101);
    EXPECT_THAT(content(), HasSubstr("stroke='#000001'"));
}

TEST_F(SvgWriter, ReplacingTheDrawingLeavesNothingOfIt) {
    const Owned<MetaDraw> symbol(MetaDraw::create(surface.get()));
    for (const bool byImage : {false, true}) {
        svg->defineSymbol(*symbol);
        svg->mergeWithRotation(*symbol, 0, 0, 0);
        svg->setClipRect(1, 1, 5, 5);
        svg->continuePolyLine(0, 0, 5, 5, kBlack, 1);
        byImage ? svg->loadStream(std::string("abc"), kGifImage, 2, 3) : svg->setBgColor(kWhite);
        svg->mergeWithRotation(*symbol, 50, 60, 30);
        svg->mergeWithScaling(*symbol, 0, 0, 4, 4, 0);

        const std::string text = content();
        EXPECT_EQ(occurrences(text, "<g"), occurrences(text, "</g>"));
        EXPECT_EQ(occurrences(text, "<polyline"), 0);
        EXPECT_EQ(occurrences(text, "<symbol"), 1);
        EXPECT_THAT(text, HasSubstr("transform='rotate(-30,50,60)'"));
        EXPECT_THAT(text, HasSubstr(byImage ? "height='3' xlink:href='data:image/gif;base64,YWJj'" : "fill='#ffffff'"));
    }
}

TEST_F(SvgWriter, WritesAnyCharacterSafely) {
    const std::pair<std::u32string, std::string> cases[] = {
        {U"a<b & c>", "a&#60;b &#38; c&#62;"},
        {U" a   b", "\u00A0a \u00A0 b"},
        {U"a\u05D0\u05D1 b", "a<tspan style='unicode-bidi:embed'>\u05D1\u05D0</tspan>\u00A0b"},
        {{0xD83D, 0xDE00, 0x1F600}, "\U0001F600\U0001F600"},
        {{1, 0xDE00, 0xFFFE, 0xFFFF, 0xD83D}, "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}};
    for (const auto& [characters, written] : cases) {
        addGlyphs(face, characters);
        EXPECT_THAT(textContent(), HasSubstr("y='50'>" + written + "</text>"));
    }
}

TEST_F(SvgWriter, WritesAnyFamilyNameSafely) {
    face.family = "a\"'&<\\\n\xE9";
    face.isStyled = true;
    addGlyphs(face, U"x");
    EXPECT_THAT(textContent(), StartsWith("<text id='b1' style=\"font-family:'a&#34;\\'&#38;&#60;\\\\\u00E9';"
                                          "font-size:13px;font-style:italic;font-weight:bold;\" x='100' y='50'>"));
}

TEST_F(SvgWriter, CutsTextWhereFaceColourOrBaselineChange) {
    FakeFace other;
    addGlyphs(face, U"ab_c");
    addGlyphs(other, U"d");
    addGlyphs(other, U"e", -12);
    addGlyphs(other, U"f", -12, 0xFF0000);
    addGlyphs(other, U"g", -12, kTransparent);
    const std::string text = textContent();
    EXPECT_EQ(occurrences(text, "<text"), 5);
    for (const char* run : {"x='100' y='50'>ab<", "x='130' y='50'>c<", "x='140' y='50'>d<", "x='150' y='62'>e<",
                            "x='160' y='62'>f</text><use xlink:href='#b5' fill='#ff0000'/>"}) {
        EXPECT_THAT(text, HasSubstr(run));
    }
}

}  // namespace
}  // namespace plotwerk::test
