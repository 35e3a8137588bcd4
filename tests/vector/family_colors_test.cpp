// Gradients and patterns made on one surface of a family and painted on another, in every output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "base/color.h"
#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

// Checks that a colour value made on one drawing surface paints properly on a related one. The
// first test crosses three tables: a paint makes the colour, a route fills the top rows of a
// parent or child with it and returns the surface to write, and an output turns that surface into
// a picture whose pixels are compared with expected colours. The second test writes a child on its
// own and requires that patterns its parent made but did not draw barely change the document's
// size.
constexpr int kWidth = 60;
constexpr int kHeight = 40;

struct Spot {
    int x, y;
    int color;
};

// Averages each channel separately, rounding down, so a carry in one cannot spill into the next:
// 0xFF0000 and 0x0000FF give 127 for red and for blue, 0x7F007F.
constexpr int halfway(int a, int b) {
    const auto mean = [](int x, int y) { return (x + y) / 2; };
    return mean(redOf(a), redOf(b)) << 16 | mean(greenOf(a), greenOf(b)) << 8 | mean(blueOf(a), blueOf(b));
}

/// A paint whose colour at a few spots follows from its geometry.
struct Paint {
    const char* name;
    int (*make)(DrawArea& area);
    // Spots must lie at y = 19 or above, since the routes fill no lower rows with the paint.
    std::vector<Spot> spots;
};

// The gradient runs from x = 10 to 50, so x = 30 is its midpoint, while 4 and 56 lie outside its
// ends and expect the end colours. The pattern's last two spots fall in a repeated tile: 9 % 8 = 1
// is red and 14 % 8 = 6 is blue.
const Paint kPaints[] = {
    {"gradient",
     [](DrawArea& area) { return area.linearGradientColor(10, 0, 50, 0, kRed, kBlue, false); },
     {{4, 10, kRed}, {30, 10, halfway(kRed, kBlue)}, {56, 10, kBlue}}},
    {"pattern",
     [](DrawArea& area) {
         // A tile of 8 × 8 pixels, red on the left and blue on the right.
         std::vector<int> tile(64);
         for (int i = 0; i < 64; ++i) tile[i] = i % 8 < 4 ? kRed : kBlue;
         return area.patternColor(tile, 8, 0, 0);
     },
     {{1, 2, kRed}, {6, 2, kBlue}, {9, 13, kRed}, {14, 13, kBlue}}},
};

/// Where the paint is made, where it is painted, and which surface is written.
struct Route {
    const char* name;
    /// Returns the surface to write. Each paints the top of it, down to y = 19, with the paint.
    DrawArea& (*paint)(DrawArea& parent, DrawArea& child, const Paint& paint);
};

void fillTop(DrawArea& area, int color) { area.rect(0, 0, kWidth - 1, 19, color, color); }

const Route kRoutes[] = {
    {"made on the parent, the child written on its own",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         fillTop(child, paint.make(parent));
         return child;
     }},
    {"made on the child, painted on the parent",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         fillTop(parent, paint.make(child));
         return parent;
     }},
    {"made on the child, painted on the parent after the child is merged",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         // The one colour value is used on both sides of the merge, first by the child and then by
         // the parent.
         const int color = paint.make(child);
         child.rect(0, 0, 9, 9, color, color);
         // The offset (50, 30) leaves the child's small square in the bottom right corner, clear
         // of the spots that are read.
         child.mergeIntoParent(kWidth - 10, kHeight - 10, 0);
         fillTop(parent, color);
         return parent;
     }},
    {"made on the parent after the child is merged, painted on the child",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         // The child is painted only after the merge, yet the parent is written, so the spots
         // match only if later drawing on the child still reaches the parent.
         child.mergeIntoParent(0, 0, 0);
         fillTop(child, paint.make(parent));
         return parent;
     }},
    {"made on a sibling after the child is merged, painted on the child",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         child.mergeIntoParent(0, 0, 0);
         // The sibling goes out of scope when this route returns, before the parent is written, so
         // its paint has to outlive it.
         const Owned<DrawArea> sibling(parent.createSubDrawArea(kWidth, kHeight));
         fillTop(child, paint.make(*sibling));
         return parent;
     }},
    {"made on the parent after the child is merged, the child written on its own",
     [](DrawArea& parent, DrawArea& child, const Paint& paint) -> DrawArea& {
         child.mergeIntoParent(0, 0, 0);
         fillTop(child, paint.make(parent));
         return child;
     }},
};

/// Writes a surface in one format and gives back its picture.
struct Output {
    const char* name;
    std::function<Owned<DrawArea>(DrawArea& area)> picture;
};

// A failed check here does not stop the test, and a picture that could not be loaded is returned
// as null, so callers must test for it before reading pixels.
Owned<DrawArea> pictureOf(const std::string& pngPath) {
    Owned<DrawArea> picture = loadPicture(pngPath);
    EXPECT_TRUE(picture && picture->getWidth() == kWidth) << pngPath;
    return picture;
}

const Output kOutputs[] = {
    {"PNG",
     [](DrawArea& area) {
         const std::string path = scratchPath("family.png");
         EXPECT_TRUE(area.outPNG(path.c_str()));
         return pictureOf(path);
     }},
    {"SVG",
     [](DrawArea& area) {
         const std::string path = scratchPath("family.svg");
         EXPECT_TRUE(area.outSVG(path.c_str(), nullptr));
         return pictureOf(renderSvg(path));
     }},
    {"PDF",
     [](DrawArea& area) {
         const std::string path = scratchPath("family.pdf");
         EXPECT_TRUE(area.outPDF(path.c_str()));
         return pictureOf(renderPdf(path));
     }},
};

constexpr int kTolerance = 24;  // Renderers round gradients and pattern edges in their own ways.

// Takes the largest difference in a single channel, not the sum, so the tolerance applies to each
// channel by itself.
int channelDistance(int a, int b) {
    return std::max(
        {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

TEST(FamilyColors, AGradientOrPatternPaintsOnEverySurfaceOfTheFamily) {
    for (const Paint& paint : kPaints) {
        for (const Route& route : kRoutes) {
            for (const Output& output : kOutputs) {
                SCOPED_TRACE(std::string(paint.name) + ", " + route.name + ", " + output.name);
                // Each combination gets a new family, because routes merge and paint the surfaces.
                // The parent is declared first and so is destroyed after the child.
                const Owned<DrawArea> parent(DrawArea::create());
                parent->setSize(kWidth, kHeight, kWhite);
                const Owned<DrawArea> child(parent->createSubDrawArea(kWidth, kHeight));
                DrawArea& written = route.paint(*parent, *child, paint);
                const Owned<DrawArea> picture = output.picture(written);
                // The null picture has already been recorded as a failure, so the remaining
                // combinations still run.
                if (!picture) continue;
                for (const auto& [x, y, color] : paint.spots) {
                    const int shown = picture->getPixel(x, y);
                    EXPECT_LE(channelDistance(shown, color), kTolerance)
                        << "at (" << x << ", " << y << ") 0x" << std::hex << shown;
                }
            }
        }
    }
}

/// How a sub-surface paints its top, given a paint that its parent made.
struct Use {
    const char* name;
    void (*paintTop)(DrawArea& parent, DrawArea& child, int paint);
    // Selects the expected pixels: the paint's own spots when true, plain red when false.
    bool showsPaint;
};

// A brightness factor of 1 is expected to keep the paint's look, so that use is held to the
// unchanged spots.
const Use kUses[] = {
    {"a plain colour", [](DrawArea&, DrawArea& child, int) { fillTop(child, kRed); }, false},
    {"the parent's paint", [](DrawArea&, DrawArea& child, int paint) { fillTop(child, paint); }, true},
    {"a colour that the parent builds on its paint",
     [](DrawArea& parent, DrawArea& child, int paint) { fillTop(child, parent.adjustBrightness(paint, 1)); }, true},
    {"the parent's paint, on a sub-surface merged into the child",
     [](DrawArea&, DrawArea& child, int paint) {
         // The grandchild is gone before the child is written, so the child must keep what was
         // merged into it.
         const Owned<DrawArea> grandchild(child.createSubDrawArea(kWidth, kHeight));
         fillTop(*grandchild, paint);
         grandchild->mergeIntoParent(0, 0, 0);
     },
     true},
};

/// A sub-surface written on its own, whose parent made a paint and perhaps a few large patterns that it never uses.
struct Family {
    Owned<DrawArea> parent{DrawArea::create()};
    Owned<DrawArea> child;

    Family(const Paint& paint, const Use& use, bool hasUnusedPatterns) {
        parent->setSize(kWidth, kHeight, kWhite);
        if (hasUnusedPatterns) {
            constexpr int kSide = 200;
            for (int i = 0; i < 20; ++i) {
                std::vector<int> tile(kSide * kSide);
                // The multiplier is odd, so the low 24 bits differ for all 40,000 pixels of a
                // tile, and adding i makes the tiles differ from one another. Writing even one of
                // them would far exceed the allowed slack.
                for (size_t j = 0; j < tile.size(); ++j) tile[j] = static_cast<int>(j * 2654435761U + i) & 0xFFFFFF;
                parent->patternColor(tile, kSide, 0, 0);
            }
        }
        // The child is created after the unused patterns, so the parent already holds them by
        // then.
        child.reset(parent->createSubDrawArea(kWidth, kHeight));
        use.paintTop(*parent, *child, paint.make(*parent));
    }
};

TEST(FamilyColors, ASubSurfaceWrittenOnItsOwnCarriesOnlyTheColoursItUses) {
    constexpr size_t kSlack = 64;  // Bytes; the ids of the colours and the date of a document may be longer.
    for (const Paint& paint : kPaints) {
        for (const Use& use : kUses) {
            SCOPED_TRACE(std::string(paint.name) + ", " + use.name);
            const Family bare(paint, use, false);
            const Family crowded(paint, use, true);
            // The two families differ only in the unused patterns, so growth beyond the slack
            // means that the child's document carries them.
            EXPECT_LE(crowded.child->outSVG2(nullptr).size(), bare.child->outSVG2(nullptr).size() + kSlack);
            EXPECT_LE(crowded.child->outPDF2().size(), bare.child->outPDF2().size() + kSlack);

            // A small document could also come from dropping a colour that is needed, so the
            // crowded child's pictures are checked too.
            for (const Output& output : kOutputs) {
                SCOPED_TRACE(output.name);
                const Owned<DrawArea> picture = output.picture(*crowded.child);
                if (!picture) continue;
                // At (30, 10) the gradient would show its halfway colour, so red here tells the
                // plain fill from that paint.
                const std::vector<Spot> red = {{30, 10, kRed}};
                for (const auto& [x, y, color] : use.showsPaint ? paint.spots : red) {
                    EXPECT_LE(channelDistance(picture->getPixel(x, y), color), kTolerance)
                        << "at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
