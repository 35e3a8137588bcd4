#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/alignment.h"
#include "base/color.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "support/outputs.h"

namespace plotwerk::test {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

inline constexpr int kRed = 0xFF0000;
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kBlue = 0x0000FF;

inline Owned<DrawArea> makeSurface(int width, int height, int bgColor) {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(width, height, bgColor);
    return area;
}

/// A white surface of 200 x 100 pixels, whose display list can be followed line by line.
class SurfaceTest : public testing::Test {
protected:
    SurfaceTest() { newRecords(); }

    /// The lines that the text dump has gained since the last call.
    std::vector<std::string> newRecords() {
        const std::string dump = textOf(area->outAGF2());
        std::vector<std::string> lines;
        for (std::size_t end; (end = dump.find('\n', seen_)) != std::string::npos; seen_ = end + 1) {
            lines.push_back(dump.substr(seen_, end - seen_));
        }
        return lines;
    }

    std::vector<int> clipRect() const {
        std::vector<int> rect(4);
        area->getClipRect(rect.data());
        return rect;
    }

    Owned<DrawArea> area = makeSurface(200, 100, kWhite);

private:
    std::size_t seen_ = 0;
};

}  // namespace plotwerk::test
