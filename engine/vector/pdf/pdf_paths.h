// The operators that construct paths. Each function appends to `out`.
#pragma once

#include <span>
#include <vector>

#include "draw/backend.h"
#include "vector/page_reach.h"
#include "vector/path.h"
#include "vector/pdf/pdf_text.h"

namespace plotwerk {

/// Whether `writeShapePath` would write the edges with a point beyond what viewers hold, the handles of the curves of
/// its arcs among them; not when a value is not finite.
bool writesFarOut(std::span<const PathEdge> edges, const PageReach& reach);

/// The edges, with butt caps. Arcs become Bézier curves.
void writeShapePath(PDFText& out, std::span<const PathEdge> edges, PathEnds ends);
/// Pen runs of straight pieces, with butt caps. Only the last is closed.
void writeRunsPath(PDFText& out, std::span<const std::vector<PointF>> runs, PathEnds ends);
void writeRoundedRectPath(PDFText& out, PointF topLeft, PointF bottomRight, const CornerRadii& radii);
/// Cuts what follows to a rectangle.
void writeClipRect(PDFText& out, PointF bottomLeft, double width, double height);

}  // namespace plotwerk
