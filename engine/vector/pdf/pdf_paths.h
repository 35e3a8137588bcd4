// The operators that construct paths. Each function appends to `out`.
#pragma once

#include <span>

#include "draw/backend.h"
#include "vector/path.h"
#include "vector/pdf/pdf_text.h"

namespace plotwerk {

/// The edges, with butt caps.
void writeShapePath(PDFText& out, std::span<const PathEdge> edges, bool isClosed);
void writeRoundedRectPath(PDFText& out, PointF topLeft, PointF bottomRight, const CornerRadii& radii);
/// Cuts what follows to a rectangle.
void writeClipRect(PDFText& out, PointF bottomLeft, double width, double height);

}  // namespace plotwerk
