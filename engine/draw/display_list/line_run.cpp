/*
 * Joins segments that follow each other into one line record: a plain polyline when a single
 * colour and width serve for the whole run, otherwise a list of points with style changes in
 * between.
 */
#include "draw/display_list/line_run.h"

namespace plotwerk {

void LineRun::start(double x1, double y1, double x2, double y2, int width) {
    flush();
    styles_.assign(1, {0, 0, width});
    points_.assign({x1, y1, x2, y2});
}

void LineRun::add(double x1, double y1, double x2, double y2, int color, int width) {
    const bool continues = !points_.empty() && x1 == points_[points_.size() - 2] && y1 == points_.back();
    if (!continues) start(x1, y1, x1, y1, width);
    // A lead-in has no colour of its own.
    if (points_.size() == kLeadInValues) styles_.front().color = color;
    // The size of `points_` is the index that the segment's end point is about to get, so the new
    // style starts there: 6 for the second painted segment.
    if (color != styles_.back().color || width != styles_.back().width)
        styles_.push_back({points_.size(), color, width});
    points_.insert(points_.end(), {x2, y2});
}

void LineRun::recordAndClear() {
    if (points_.size() > kLeadInValues) {
        if (styles_.size() == 1) {
            list_.record(OpCode::PolyLine, styles_[0].color, styles_[0].width, std::span<const double>(points_));
        } else {
            recordStyled();
        }
        hasRecorded_ = true;
    }
    // The list now holds a copy, and replaying it will want as much again for decoding.
    if (points_.capacity() > kMostKeptValues) {
        points_ = std::vector<double>();
    } else {
        points_.clear();
    }
}

void LineRun::recordStyled() {
    items_.truncate(0);
    auto style = styles_.begin();
    for (size_t i = 0; i < points_.size(); i += 2) {
        // Styles lie in ascending order of `firstValue`, so one forward pass meets each of them.
        if (style != styles_.end() && style->firstValue == i) {
            items_.append(RunItem::Style, style->color, style->width);
            ++style;
        }
        items_.append(RunItem::Point, points_[i], points_[i + 1]);
    }
    list_.record(OpCode::MultiLine, items_);
}

}  // namespace plotwerk
