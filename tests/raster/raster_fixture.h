/*
 * Gives each test a fresh DrawBMP, white and 20 by 20 at first, with short ways to read it back.
 * The constructor goes through reset, and a test that wants another size or background calls reset
 * again before drawing, because that replaces the raster together with its content. The readers
 * look at whichever raster is current.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/ownership.h"
#include "draw/draw_bmp.h"

namespace plotwerk {

/// A white raster without a surface or a display list.
class RasterTest : public testing::Test {
protected:
    static constexpr int kRed = 0xFF0000;
    static constexpr int kGreen = 0x00FF00;
    static constexpr int kBlue = 0x0000FF;
    // The literal is too large for a signed int, hence the conversion through toColor.
    static constexpr int kHalfBlack = toColor(0x80000000);

    using Rows = std::vector<std::string>;

    static constexpr int dynamic(int index) { return kDynamicColorBase + index; }
    // Repeats the level in three channels, so 0x80 gives 0x808080. A level must stay within 0 to
    // 255, or it spills into the next channel.
    static constexpr int grey(int level) { return level * 0x010101; }

    RasterTest() { reset(20, 20); }

    void reset(int width, int height, int background = kWhite) {
        raster.reset(DrawBMP::create(nullptr, nullptr));
        raster->setSize(width, height, background);
    }

    int at(int x, int y) const { return raster->getPixel(x, y); }
    int colorAt(int color, int x, int y) const { return raster->getARGBColor(color, x, y); }
    std::vector<int> pixels() const { return raster->getPixels().toVector(); }
    int count(int color) const {
        const IntArray all = raster->getPixels();
        return static_cast<int>(std::count(all.begin(), all.end(), color));
    }

    /// '.' is white, '#' black, 'r', 'g' and 'b' the primaries, and '+' anything else.
    Rows sketch() const {
        // One string for each row from the top, filled from left to right.
        Rows rows(raster->getHeight());
        for (int y = 0; y < raster->getHeight(); ++y) {
            for (int x = 0; x < raster->getWidth(); ++x) rows[y] += letterFor(at(x, y));
        }
        return rows;
    }

    Owned<DrawBMP> raster;

private:
    static char letterFor(int color) {
        switch (color) {
            case kWhite: return '.';
            case kBlack: return '#';
            case kRed: return 'r';
            case kGreen: return 'g';
            case kBlue: return 'b';
            default: return '+';
        }
    }
};

}  // namespace plotwerk
