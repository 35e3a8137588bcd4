// Reads back what a layer has painted and mapped.
#pragma once

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "draw/draw_area.h"
#include "support/probe_layer.h"
#include "text/box/text_box.h"

namespace plotwerk::test {

inline constexpr int kRedFill = 0xFF0000;
inline constexpr int kGreenFill = 0x00FF00;
inline constexpr int kBlueFill = 0x0000FF;
/// A background that makes labels easy to find.
inline constexpr int kLabelMark = 0xFE00FE;

/// The numbers of a hot spot; none if the value has no hot spot.
inline std::vector<int> hotSpotOf(Layer* layer, int dataSet, int item) {
    const char* attributes = layer->getImageCoor(dataSet, item, 0, 0);
    if (!attributes) return {};
    std::istringstream text(std::strstr(attributes, "coords=\"") + std::strlen("coords=\""));
    std::vector<int> numbers;
    for (int number = 0; text >> number; text.ignore()) numbers.push_back(number);
    return numbers;
}

/// The mean of a hot spot's points.
inline Point middleOf(const std::vector<int>& outline) {
    Point sum;
    for (int i = 0; i < countOf(outline); i += 2) sum = sum + Point{outline[i], outline[i + 1]};
    const int count = std::max(countOf(outline) / 2, 1);
    return {sum.x / count, sum.y / count};
}

/// The box around the pixels of a colour; empty if there are none.
inline Rect boundsOfColor(const ProbeChart& chart, int color) {
    DrawArea* area = chart->makeChart3();
    const IntArray pixels = area->getPixels();
    const int width = area->getWidth();
    Rect box{width, area->getHeight(), -1, -1};
    for (int i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != color) continue;
        const int x = i % width;
        box = {std::min(box.left, x), std::min(box.top, i / width), std::max(box.right, x), i / width};
    }
    return box;
}

inline TextBox* marked(TextBox* label, int mark = kLabelMark) {
    label->setBackground(mark, mark, 0);
    return label;
}

}  // namespace plotwerk::test
