// SVG documents as independent programs read them: xmllint for their form, librsvg for their picture.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "pdf_reading.h"
#include "scenes.h"
#include "support/system.h"
#include "writer_support.h"

namespace plotwerk::test {
namespace {

/// Checks the surface's document and returns the path of its picture.
std::string render(DrawArea& area, const char* options = nullptr, const char* fileName = "scene.svg") {
    const std::string document = scratchPath(fileName);
    EXPECT_TRUE(area.outSVG(document.c_str(), options));
    return renderSvg(document);
}

Owned<DrawArea> showSvg(DrawArea& area, const std::string& stem) {
    return loadPicture(render(area, nullptr, (stem + ".svg").c_str()));
}

class SvgScene : public testing::TestWithParam<Scene> {};

TEST_P(SvgScene, LooksLikeTheRaster) {
    const DecimalCommaLocale locale;
    const Owned<DrawArea> area = GetParam().draw();
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, SvgScene, testing::ValuesIn(allScenes().begin(), allScenes().end()),
                         testing::PrintToStringParamName());

TEST(SvgPicture, ToleranceNoticesAMissingLine) {
    const Owned<DrawArea> area = allScenes().front().draw();
    const std::string picture = render(*area);
    area->line(240, 180, 300, 180, kBlack);
    EXPECT_GT(pictureDistance(*area, picture), kSamePicture);
}

TEST(SvgPicture, ShowsRepeatingGradientsAndDropShadows) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 96, kWhite);
    area->rect(0, 0, 79, 95, kTransparent, area->linearGradientColor(0, 0, 28, 0, 0xFF0000, 0x0000FF, true));
    area->rect(80, 0, 159, 95, kTransparent, area->radialGradientColor(120, 48, 20, 30, 0x008000, 0xFFFF00, true));
    area->setBgDropShadow(0x40804020, 12, -8, 6, kTransparent);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

// Repeating gradients whose ends lie millions of pixels out, so that the page lies hundreds of periods along them and
// the digits of their ends turn them by a good part of a period there. The raster's table drifts that far out, so the
// colours are worked out from the ends.
TEST(SvgPicture, FarRepeatingGradientsShowTheColoursTheirEndsGive) {
    struct Case {
        Point from, to;
    };
    const Case cases[] = {{{39165130, -10975181}, {39039586, -10973798}},
                          {{-7654321, 123457}, {-7651320, 123504}},
                          {{1234567, 2345678}, {1234656, 2344177}}};
    constexpr int kStart = 0x84B280;
    constexpr int kEnd = 0x632A6E;
    for (const auto& [from, to] : cases) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(300, 200, kWhite);
        area->rect(0, 0, 299, 199, kTransparent,
                   area->linearGradientColor(from.x, from.y, to.x, to.y, kStart, kEnd, true));
        const Owned<DrawArea> picture = loadPicture(render(*area));
        ASSERT_TRUE(picture);
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        for (const auto [x, y] : {Point{10, 10}, Point{150, 100}, Point{290, 190}}) {
            const double along = ((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy);
            const double share = along - std::floor(along);
            for (const int shift : {0, 8, 16}) {
                const int start = kStart >> shift & 0xFF;
                const int end = kEnd >> shift & 0xFF;
                EXPECT_NEAR(picture->getPixel(x, y) >> shift & 0xFF, start + (end - start) * share, 4)
                    << from.x << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SvgPicture, ZoneColoursReachBeyondTheFinalSizeOfTheDrawing) {
    const auto zoned = [](DrawArea& area, int width, int height) {
        const int color = area.zoneColor(new Split(false, width * 0.6), kRed,
                                         area.zoneColor(new Split(true, height * 0.7), kGreen, kBlue));
        area.rect(0, 0, width - 1, height - 1, color, color);
    };
    const Owned<DrawArea> shrunk(DrawArea::create());
    shrunk->setSize(200, 100, kWhite);
    zoned(*shrunk, 200, 100);
    shrunk->resize(100, 50, kLinearFilter, 1);
    EXPECT_LE(pictureDistance(*shrunk, render(*shrunk)), kSamePicture);

    const Owned<DrawArea> withLargePart(DrawArea::create());
    withLargePart->setSize(100, 100, kWhite);
    const Owned<DrawArea> part(withLargePart->createSubDrawArea(300, 300));
    zoned(*part, 300, 300);
    part->clone(withLargePart.get(), 0, 0, kTopLeft, 100, 100, kLinearFilter, 1);
    EXPECT_LE(pictureDistance(*withLargePart, render(*withLargePart)), kSamePicture);
}

TEST(SvgPicture, ShapesReachingFarPastThePageShowAsOnTheRaster) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 120, kWhite);
    drawLinesAndRectangles(*area, kFar);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

class SvgFarDrawing : public testing::TestWithParam<FarDrawing> {};

TEST_P(SvgFarDrawing, ShowsAsOnTheRaster) {
    const Owned<DrawArea> area = GetParam().onPage();
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, SvgFarDrawing, testing::ValuesIn(farDrawings().begin(), farDrawings().end()),
                         [](const auto& info) { return std::string(info.param.name); });
/// librsvg draws an arc as quarters of a cubic curve, which stray from it by nearly 0.03 % of its radius: about four
/// pixels on the sector whose curve handles pass the reals of PDF readers, which is thus left to PDF.
std::vector<FarDrawing> drawingsPastHeldRealsWithoutLargeArcs() {
    std::vector<FarDrawing> drawings;
    std::ranges::copy_if(drawingsPastHeldReals(), std::back_inserter(drawings), [](const FarDrawing& drawing) {
        return std::string_view(drawing.name) != "SectorWhoseCurveHandlesPassWhatReadersHold";
    });
    return drawings;
}

INSTANTIATE_TEST_SUITE_P(PastHeldReals, SvgFarDrawing, testing::ValuesIn(drawingsPastHeldRealsWithoutLargeArcs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPicture, DashedLineCutAtTheReachOfThePageKeepsItsPattern) { expectCutDashedLineToKeepItsPattern(showSvg); }

TEST(SvgPicture, DashedChainsCutAtTheReachOfThePageKeepTheirPattern) {
    expectCutDashedChainsToKeepTheirPattern(showSvg);
}

/// Reads the numbers of SVG path data and point lists, which commas and white space may part.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    /// Whether a number comes next, which may start with a sign or a point.
    bool isAtNumber() {
        skipSeparators();
        return at_ < text_.size() && std::string_view("+-.0123456789").find(text_[at_]) != std::string_view::npos;
    }
    /// The next letter that is not part of a number, or 0 at the end.
    char nextCommand() {
        skipSeparators();
        return at_ < text_.size() ? text_[at_++] : 0;
    }
    /// The next number; NaN where none can be read, which ends the text.
    double number() {
        skipSeparators();
        if (at_ < text_.size() && text_[at_] == '+') ++at_;
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
        at_ = error == std::errc() ? end - text_.data() : text_.size();
        return error == std::errc() ? value : std::nan("");
    }
    /// An arc's flag, a single digit that need not stand apart from what follows.
    bool flag() {
        skipSeparators();
        return at_ < text_.size() && text_[at_++] == '1';
    }
    PointF point() {
        const double x = number();
        return {x, number()};
    }
    bool isAtEnd() {
        skipSeparators();
        return at_ == text_.size();
    }

private:
    void skipSeparators() {
        while (at_ < text_.size() && (text_[at_] == ',' || std::isspace(static_cast<unsigned char>(text_[at_])) != 0))
            ++at_;
    }

    std::string_view text_;
    size_t at_ = 0;
};

/// The length of the curve that `at` traces from 0 to 1, as straight steps.
double lengthAlong(const std::function<PointF(double)>& at) {
    constexpr int kSteps = 1024;
    double length = 0;
    PointF previous = at(0);
    for (int step = 1; step <= kSteps; ++step) {
        const PointF next = at(static_cast<double>(step) / kSteps);
        length += std::hypot(next.x - previous.x, next.y - previous.y);
        previous = next;
    }
    return length;
}

/// The length of an elliptical arc of path data from `from` to `to`, found again from its radii, turn of its axes in
/// degrees and flags as viewers do.
double arcLength(PointF from, double rx, double ry, double turn, bool isLarge, bool isClockwise, PointF to) {
    const PointF chord = to - from;
    if (std::hypot(chord.x, chord.y) == 0) return 0;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) return std::hypot(chord.x, chord.y);
    const double cos = std::cos(turn * std::numbers::pi / 180);
    const double sin = std::sin(turn * std::numbers::pi / 180);
    // The half chord on the ellipse's own axes.
    const PointF half = {cos * -chord.x / 2 + sin * -chord.y / 2, -sin * -chord.x / 2 + cos * -chord.y / 2};
    const double scale = std::hypot(half.x / rx, half.y / ry);
    if (scale > 1) {
        rx *= scale;
        ry *= scale;
    }
    const double across = rx * rx * half.y * half.y + ry * ry * half.x * half.x;
    double factor = std::sqrt(std::max((rx * rx * ry * ry - across) / across, 0.0));
    if (isLarge == isClockwise) factor = -factor;
    const PointF centre = {factor * rx * half.y / ry, -factor * ry * half.x / rx};
    const double start = std::atan2((half.y - centre.y) / ry, (half.x - centre.x) / rx);
    double sweep = std::atan2((-half.y - centre.y) / ry, (-half.x - centre.x) / rx) - start;
    if (isClockwise && sweep < 0) sweep += 2 * std::numbers::pi;
    if (!isClockwise && sweep > 0) sweep -= 2 * std::numbers::pi;
    if (rx == ry) return rx * std::abs(sweep);
    return lengthAlong([&](double t) {
        const double angle = start + sweep * t;
        return PointF{rx * std::cos(angle), ry * std::sin(angle)};
    });
}

/// The length of the outline of an ellipse of radii `rx` and `ry`.
double ellipseLength(double rx, double ry) {
    return lengthAlong([=](double t) {
        return PointF{rx * std::cos(2 * std::numbers::pi * t), ry * std::sin(2 * std::numbers::pi * t)};
    });
}

/// The length of SVG path data in pixels: of its lines, curves and arcs, and of the lines that close its parts. Fails
/// the test on data that it cannot read.
double pathLength(std::string_view data) {
    NumberReader reader(data);
    double length = 0;
    PointF pen{0, 0};
    PointF partStart{0, 0};
    const auto lineTo = [&](PointF to) {
        length += std::hypot(to.x - pen.x, to.y - pen.y);
        pen = to;
    };
    for (char command = reader.nextCommand(); command != 0; command = reader.nextCommand()) {
        const bool isRelative = std::islower(static_cast<unsigned char>(command)) != 0;
        const auto point = [&] { return reader.point() + (isRelative ? pen : PointF{0, 0}); };
        // A command's numbers may repeat, and those after a move draw lines.
        do {
            switch (std::toupper(static_cast<unsigned char>(command))) {
                case 'M':
                    pen = partStart = point();
                    command = isRelative ? 'l' : 'L';
                    break;
                case 'L': lineTo(point()); break;
                case 'H': lineTo({reader.number() + (isRelative ? pen.x : 0), pen.y}); break;
                case 'V': lineTo({pen.x, reader.number() + (isRelative ? pen.y : 0)}); break;
                case 'C': {
                    const std::array<PointF, 4> p = {pen, point(), point(), point()};
                    length += lengthAlong([&](double t) {
                        const double u = 1 - t;
                        return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) +
                               p[3] * (t * t * t);
                    });
                    pen = p[3];
                    break;
                }
                case 'Q': {
                    const std::array<PointF, 3> p = {pen, point(), point()};
                    length += lengthAlong([&](double t) {
                        const double u = 1 - t;
                        return p[0] * (u * u) + p[1] * (2 * u * t) + p[2] * (t * t);
                    });
                    pen = p[2];
                    break;
                }
                case 'A': {
                    const double rx = reader.number();
                    const double ry = reader.number();
                    const double turn = reader.number();
                    const bool isLarge = reader.flag();
                    const bool isClockwise = reader.flag();
                    const PointF to = point();
                    length += arcLength(pen, rx, ry, turn, isLarge, isClockwise, to);
                    pen = to;
                    break;
                }
                case 'Z': lineTo(partStart); break;
                default: ADD_FAILURE() << "Unread path command " << command << " in " << data; return HUGE_VAL;
            }
        } while (reader.isAtNumber());
    }
    if (!std::isfinite(length)) ADD_FAILURE() << "Unreadable path data " << data;
    return length;
}

/// The length of the lines through a list of points, back to the first if `isClosed`.
double pointsLength(std::string_view list, bool isClosed) {
    NumberReader reader(list);
    std::vector<PointF> points;
    while (!reader.isAtEnd()) points.push_back(reader.point());
    if (isClosed && !points.empty()) points.push_back(points.front());
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (!std::isfinite(length)) ADD_FAILURE() << "Unreadable points " << list;
    return length;
}

/// An attribute of an element, empty where it has none.
std::string attributeOf(xmlNode* element, const char* name) {
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

/// The length of a shape's outline in pixels, in the shape's own space; 0 for an element that is no shape.
double outlineOf(xmlNode* element) {
    const std::string_view name = reinterpret_cast<const char*>(element->name);
    const auto number = [element](const char* attribute) {
        const std::string text = attributeOf(element, attribute);
        return text.empty() ? 0 : NumberReader(text).number();
    };
    if (name == "path") return pathLength(attributeOf(element, "d"));
    if (name == "polyline" || name == "polygon") return pointsLength(attributeOf(element, "points"), name == "polygon");
    if (name == "line") return std::hypot(number("x2") - number("x1"), number("y2") - number("y1"));
    if (name == "circle") return ellipseLength(number("r"), number("r"));
    if (name == "ellipse") return ellipseLength(number("rx"), number("ry"));
    if (name == "rect") {
        const double width = number("width");
        const double height = number("height");
        // Where one radius of the corners is given, it stands for both.
        const bool hasRx = !attributeOf(element, "rx").empty();
        const bool hasRy = !attributeOf(element, "ry").empty();
        const double rx = std::min(number(hasRx ? "rx" : "ry"), width / 2);
        const double ry = std::min(number(hasRy ? "ry" : "rx"), height / 2);
        return 2 * (width - 2 * rx) + 2 * (height - 2 * ry) + ellipseLength(rx, ry);
    }
    return 0;
}

/// The longest outline of a shape in an SVG document, in pixels, read as XML. Fails the test on a document that is
/// not well formed.
double longestOutline(const std::string& document) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> tree(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "document.svg", nullptr, XML_PARSE_NONET),
        xmlFreeDoc);
    if (!tree) {
        ADD_FAILURE() << "Not well formed: " << document;
        return HUGE_VAL;
    }
    double longest = 0;
    const std::function<void(xmlNode*)> visit = [&](xmlNode* node) {
        for (; node != nullptr; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            longest = std::max(longest, outlineOf(node));
            visit(node->children);
        }
    };
    visit(xmlDocGetRootElement(tree.get()));
    return longest;
}

// Some viewers stroke a dashed shape whole when it has more than a million dashes along it, and others dash it
// somewhere else, a joined line among them, though every point of it lies within what they hold.
TEST(SvgPicture, DashedShapesTooLongForViewersToDashKeepTheirPattern) {
    constexpr int kRound = 4;
    const std::pair<const char*, void (*)(DrawArea&, int)> cases[] = {
        {"JoinedLine",
         [](DrawArea& area, int color) {
             // Off the page and back six times, millions of pixels each way.
             const std::array<double, 7> y = {150, -1.5e6, 1.5e6, -1.5e6, 1.5e6, -1.5e6, 60};
             for (size_t i = 1; i < y.size(); ++i)
                 area.polyLine(40.0 * i - 20, y[i - 1], 40.0 * i + 20, y[i], color, 3);
             area.flushLines();
         }},
        {"Circle",
         [](DrawArea& area, int color) { area.circle(150, 2'000'100, 2'000'000, 2'000'000, color, kTransparent); }},
        {"Box", [](DrawArea& area, int color) { area.rect(20, 30, 3'000'000, 150, color, kTransparent); }},
    };
    for (const auto& [name, draw] : cases) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(300, 200, kWhite);
        draw(*area, area->dashLineColor(kBlue, 0x0202));
        const std::string svg = scratchPath("long_dashes.svg");
        const std::string pdf = scratchPath("long_dashes.pdf");
        ASSERT_TRUE(area->outSVG(svg.c_str(), nullptr) && area->outPDF(pdf.c_str())) << name;
        EXPECT_LE(longestOutline(readFile(svg)) / kRound, 1'000'000) << name;
        const Owned<DrawArea> inSvg = loadPicture(renderSvg(svg));
        ASSERT_TRUE(inSvg) << name;
        EXPECT_LE(pictureDistance(*inSvg, renderPdfThroughCairo(pdf)), kSamePicture) << name;
    }
}

TEST(SvgPicture, CompressedBitmapFormIsTheRasterItself) {
    const Owned<DrawArea> area = allScenes().front().draw();
    EXPECT_LE(pictureDistance(*area, render(*area, "bitmap; compress", "scene.svgz")), 1);
}

TEST(SvgPicture, HostileInputStillGivesAWellFormedDocument) {
    const Owned<DrawArea> area = kHostileScene.draw();
    const std::string path = scratchPath("hostile.svg");
    ASSERT_TRUE(area->outSVG(path.c_str(), "width='><&\x01\xFF; height=\""));
    expectQuietSuccess("xmllint --noout --nonet " + path);
    const std::string document = readFile(path);
    EXPECT_EQ(document.find("nan"), std::string::npos);
    EXPECT_EQ(document.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace plotwerk::test
