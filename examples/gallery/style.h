// The palette, typography and page that the scenes share, and the constants of KVBaseChartTQZ that they use.
#pragma once

#include <string>
#include <vector>

#include "scene.h"

namespace plotwerk::gallery {

using Numbers = std::vector<double>;
using Integers = std::vector<int>;
using Texts = std::vector<std::string>;

constexpr int kWidth = 720;
constexpr int kHeight = 440;

constexpr int kBlue = 0x2F6FED;
constexpr int kTeal = 0x14B8A6;
constexpr int kAmber = 0xF5A623;
constexpr int kRose = 0xF0527A;
constexpr int kViolet = 0x8B5CF6;
constexpr int kSilver = 0x94A3B8;
constexpr int kInk = 0x0F172A;
constexpr int kMuted = 0x5B6B82;
constexpr int kRule = 0xE2E8F0;
constexpr int kMist = 0xF4F7FB;
constexpr int kWhite = 0xFFFFFF;

/// The top byte of a colour is its transparency. Keep `percent` below 100: a top byte of 255 marks special colours.
constexpr int faded(int color, int percent) { return color | percent * 255 / 100 << 24; }

constexpr unsigned kTransparent = 0xFF000000;
constexpr int kDashLine = 0x0505;
constexpr int kCircleSymbol = 7;
enum Alignment { kBottomLeft = 1, kBottom, kBottomRight, kLeft, kCenter, kRight, kTopLeft, kTop, kTopRight };
enum CombineMethod { kOverlay, kStack, kDepth, kSide, kPercentage };

constexpr double kSecondsPerDay = 86400;

inline const Texts kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
/// From low to high, for colour axes.
inline const Integers kHeatColors{0x27358F, kBlue, kTeal, 0xF7E07A, kAmber, kRose};

/// A chart of any class in the gallery's palette, with a heading.
Value newChart(Host& host, const char* className, const char* title, const char* subtitle);

/// An XY chart whose plot area fills the page below the heading.
Value newXYChart(Host& host, const char* title, const char* subtitle);

/// Gives an XY chart a plot area with a light grid and quiet axes.
Value setPlotArea(const Value& chart, int x, int y, int width, int height);

void styleAxis(const Value& axis, const Value& lineColor);
void setAxisTitle(const Value& axis, const char* title);

/// A legend in one row, opposite the heading.
Value addLegend(const Value& chart);

/// Midnight of a day, as date axes count time.
double chartTime(Host& host, int year, int month, int day);

/// `count` values from `first`, `step` apart.
Numbers steps(double first, double step, int count);

}  // namespace plotwerk::gallery
