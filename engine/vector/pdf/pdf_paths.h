// The operators that construct paths. Each function appends to `out`.
#pragma once

#include <span>
#include <vector>

#include "draw/backend.h"
#include "vector/path.h"
#include "vector/pdf/pdf_text.h"

namespace plotwerk {

/// The edges, with butt caps.
void writeShapePath(PDFText& out, std::span<const PathEdge> edges, bool isClosed);
/// Pen runs of straight pieces, with butt caps. Only the last is closed.
void writeRunsPath(PDFText& out, std::span<const std::vector<PointF>> runs, bool isClosed);
void writeRoundedRectPath(PDFText& out, PointF topLeft, PointF bottomRight, const CornerRadii& radii);
/// Cuts what follows to a rectangle.
void writeClipRect(PDFText& out, PointF bottomLeft, double width, double height);

}  // namespace plotwerk
