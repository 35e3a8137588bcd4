// Drawings that between them use every kind of dynamic colour and every record but the drop shadow, what they are
// drawn with, the yardstick that holds a rendered document against the raster, and the checks that both kinds of
// document are put through alike.
#pragma once

#include <cmath>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "base/alignment.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"
#include "draw/split_line.h"
#include "draw/transformable_gradient.h"
#include "raster/resample/filters.h"

namespace plotwerk::test {

inline constexpr int kRed = 0xD02020;
inline constexpr int kGreen = 0x20A040;
inline constexpr int kBlue = 0x2040D0;
inline constexpr int kYellow = 0xF0D030;
inline constexpr int kGlassBlue = 0x602040D0;

inline constexpr int kRainbow[] = {0, kRed, 100, kYellow, 256, kBlue};
/// Brightness in 1/1024 along a lighting gradient.
inline constexpr int kHighlight[] = {0, 400, 80, 1024, 160, 2400, 256, 700};

/// The split of a zone colour, at a fixed coordinate.
class Split final : public SplitLine {
public:
    Split(bool byY, double at) : byY_(byY), at_(at) {}
    bool isVertical() const override { return byY_; }
    bool isInverted() const override { return false; }
    double getCoor() const override { return at_; }

private:
    bool byY_;
    double at_;
};

/// A sine about the height `middle`, which turns by a radian every `pixelsPerRadian`.
class Wave final : public LineObj {
public:
    Wave(double middle, double amplitude, double pixelsPerRadian)
        : middle_(middle), amplitude_(amplitude), pixelsPerRadian_(pixelsPerRadian) {}
    double getY(double x) override { return middle_ + amplitude_ * std::sin(x / pixelsPerRadian_); }

private:
    double middle_;
    double amplitude_;
    double pixelsPerRadian_;
};

/// Blue, yellow and red for the values up to 25, up to 75 and beyond.
class HeatScale final : public TransformableGradient {
public:
    DoubleArray getThresholds() override { return kThresholds; }
    int getColor(double value) override { return value < 25 ? kBlue : value < 75 ? kYellow : kRed; }
    bool isSmooth() override { return true; }

private:
    static constexpr double kThresholds[] = {0, 50, 100};
};

struct Scene {
    const char* name;
    void (*paint)(DrawArea& area);

    /// A white surface of 320 × 200 pixels with the scene on it.
    Owned<DrawArea> draw() const;

    friend std::ostream& operator<<(std::ostream& out, const Scene& scene) { return out << scene.name; }
};

std::span<const Scene> allScenes();

/// Values that no document may choke on: not finite, huge and negative. What it looks like does not matter.
extern const Scene kHostileScene;
/// Image files whose headers state sizes far past any that decodes, or below a pixel, as PNG and as BMP.
std::vector<std::string> hostileImageFiles();

/// Millions of pixels past any page, but within what coordinates can hold.
inline constexpr double kFar = 2147483000;

/// A drawing on a white page of 160 × 120 pixels with something that reaches millions of pixels past it.
struct FarDrawing {
    const char* name;
    void (*draw)(DrawArea& area);

    /// The white page with the drawing on it.
    Owned<DrawArea> onPage() const;
};

std::span<const FarDrawing> farDrawings();
/// Drawings that reach past the reals that PDF readers hold, a million pixels or less. SVG viewers hold their points,
/// but not the place of an edge that comes down onto the page so wide from so far above.
std::span<const FarDrawing> drawingsPastHeldReals();

/// Lines, some dashed, and rectangles on a page of 160 × 120 pixels that run from it to `end` pixels out.
void drawLinesAndRectangles(DrawArea& area, double end);

/// A dashed outline or joined line on a white page of 300 × 200 pixels that leaves the page up to `top` and comes back.
struct DashedFarChain {
    const char* name;
    void (*draw)(DrawArea& area, double top);
    /// The same dashes on the page, drawn with a straight line for each edge. Each line starts as far back along
    /// itself as the edges before it run, and keeps its pattern where it is cut.
    void (*drawAsLines)(DrawArea& area, double top);
};

std::span<const DashedFarChain> dashedFarChains();
/// Where the dashed chains reach up to: past the reals that PDF readers hold, and past what SVG viewers hold.
inline constexpr double kDashedChainTops[] = {-80000, -kFar};
/// What the pictures of a dashed chain and of its lines are held alike within: the rows above where its edges meet on
/// the page, whose corners the lines do not join.
inline constexpr Rect kDashedChainRegion = {0, 0, 299, 170};

/// How far a PNG file is from the surface's pixels, both laid on white: the largest difference between the means of a
/// colour channel over any block of 8 × 8 pixels, from 0 to 255. Averaging forgives differences in anti-aliasing,
/// and each block may be displaced by one pixel.
double pictureDistance(DrawArea& area, const std::string& pngPath);
/// The same between two pictures of one size, over the blocks that start in `region`.
double pictureDistance(DrawArea& area, DrawArea& other, const Rect& region);

/// A white surface of `size` with `paint` drawn on it.
Owned<DrawArea> whitePage(Size size, const std::function<void(DrawArea&)>& paint);

/// Null when the file is no PNG image.
Owned<DrawArea> loadPicture(const std::string& pngPath);

/// What two renderers of one drawing stay within. A missing line one pixel wide, in a strong colour, gives about 32.
inline constexpr double kSamePicture = 24;

/// Writes a surface as a document named `stem` and the kind's extension, and returns the picture a viewer makes of it;
/// null where there is none to look at.
using ShowDocument = Owned<DrawArea> (*)(DrawArea& area, const std::string& stem);

/// Expects a dashed line that starts billions of pixels out, cut where it comes within reach of the page, to show as
/// the same line started whole periods of its pattern nearer, which the cut leaves as it is.
void expectCutDashedLineToKeepItsPattern(ShowDocument show);
/// Expects each dashed chain, up to each of its tops, to show as its lines do on the page.
void expectCutDashedChainsToKeepTheirPattern(ShowDocument show);

/// Checks that `picture`, rendered from `pngPath`, also agrees with the raster in its own way.
using PictureCheck = std::function<void(DrawArea& picture, const std::string& pngPath)>;

/// Expects each PNG file to be a picture of the surface's size that looks like it, and runs `alsoExpect` on it if
/// given. Stops at the first that is no such picture.
void expectPicturesToShowTheRaster(DrawArea& area, const std::vector<std::string>& pngPaths,
                                   const PictureCheck& alsoExpect = nullptr);

/// Paints a tile that shows where it starts and ends: red on the left, blue on the right, with a dark bottom row.
void paintMarkedTile(DrawArea& tile);
/// A tile of `width` × `height` pixels painted so.
Owned<DrawArea> markedTile(int width, int height);
/// The colours of a surface's pixels, row by row.
std::vector<int> pixelsOf(DrawArea& area);

}  // namespace plotwerk::test
