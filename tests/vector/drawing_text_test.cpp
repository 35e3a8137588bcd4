// The text of a vector drawing, and long drawings written from it.
#include <gmock/gmock.h>

#include <charconv>
#include <string>

#include "base/ownership.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "vector/drawing_text.h"

namespace plotwerk::test {
namespace {

constexpr int kManyElements = 20'000;  // Well over a megabyte of text.

std::string joined(const DrawingText& text) {
    std::string all;
    text.forEachPiece([&all](std::string_view piece) { all += piece; });
    return all;
}

TEST(DrawingText, KeepsALongTextInOrderWhileWritersHoldTheirEnd) {
    DrawingText text;
    std::string expected;
    text.front.push_back("<back>");
    for (int i = 0; i < kManyElements; ++i) {
        const std::string element = "<e n='" + std::to_string(i) + "'/>";
        // A writer starts an element and keeps adding to the same end.
        std::string& end = text.endForNew();
        end += element.substr(0, 3);
        text.end() += element.substr(3);
        expected += element;
        if (i % 5000 == 0) {
            text.append("<mark/>");
            expected += "<mark/>";
        }
    }
    EXPECT_EQ(joined(text), "<back>" + expected);
    EXPECT_EQ(text.size(), joined(text).size());
}

/// The x1 of each line, in the order of the document.
std::vector<int> lineStarts(std::string_view document) {
    std::vector<int> starts;
    constexpr std::string_view kField = " x1='";
    for (size_t at = document.find(kField); at != std::string_view::npos; at = document.find(kField, at + 1)) {
        const char* digits = document.data() + at + kField.size();
        int value = 0;
        std::from_chars(digits, document.data() + document.size(), value);
        starts.push_back(value);
    }
    return starts;
}

TEST(LongVectorDrawings, KeepEveryElementInDrawingOrder) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(kManyElements, 10, 0xFFFFFF);
    std::vector<int> drawn;
    for (int x = 0; x < kManyElements; ++x) {
        if (x == kManyElements / 2) area->setClipRect(0, 0, kManyElements - 1, 8);
        // Lines that do not join, so that each is an element of its own.
        area->line(x, x % 2, x, 5 + x % 2, 0x000000, 1);
        drawn.push_back(x);
    }
    const MemBlock svg = area->outSVG();
    const std::string_view document(svg.begin(), svg.size());
    EXPECT_EQ(lineStarts(document), drawn);
    EXPECT_THAT(std::string(document), testing::EndsWith("</g></g></svg>"));
}

}  // namespace
}  // namespace plotwerk::test
