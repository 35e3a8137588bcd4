#pragma once

namespace plotwerk {

/// Which point of a box is meant, laid out like a numeric keypad. Interfaces pass alignments as `int`, and callers
/// may pass any value: the predicates below are false for the ones that they do not know.
enum Alignment : int {
    kBottomLeft = 1,
    kBottomCenter = 2,
    kBottomRight = 3,
    kLeft = 4,
    kCenter = 5,
    kRight = 6,
    kTopLeft = 7,
    kTopCenter = 8,
    kTopRight = 9,

    // Second ways to stand at a corner, for axis titles. They belong to no row or column.
    kTopLeft2 = 10,
    kTopRight2 = 11,
    kBottomLeft2 = 12,
    kBottomRight2 = 13,

    kBottom = kBottomCenter,
    kTop = kTopCenter,
};

constexpr bool isInLeftColumn(int a) { return a == kBottomLeft || a == kLeft || a == kTopLeft; }
constexpr bool isInCenterColumn(int a) { return a == kBottomCenter || a == kCenter || a == kTopCenter; }
constexpr bool isInRightColumn(int a) { return a == kBottomRight || a == kRight || a == kTopRight; }
constexpr bool isInBottomRow(int a) { return a >= kBottomLeft && a <= kBottomRight; }
constexpr bool isInMiddleRow(int a) { return a >= kLeft && a <= kRight; }
constexpr bool isInTopRow(int a) { return a >= kTopLeft && a <= kTopRight; }

/// Mirrors left and right.
constexpr int hReflectAlignment(int a) { return isInLeftColumn(a) ? a + 2 : isInRightColumn(a) ? a - 2 : a; }
/// Mirrors top and bottom.
constexpr int vReflectAlignment(int a) { return isInBottomRow(a) ? a + 6 : isInTopRow(a) ? a - 6 : a; }
/// Mirrors through the centre.
constexpr int reflectAlignment(int a) { return hReflectAlignment(vReflectAlignment(a)); }

}  // namespace plotwerk
