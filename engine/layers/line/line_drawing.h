// Paints line objects over a box of the layer, column by column.
#pragma once

#include "layers/layer_painter.h"

namespace plotwerk {

/// Draws the line within the box, in `gapColor` where it bridges missing data. Columns without a finite y are left out.
void LineObjDraw(const LayerPainter& painter, LineObj* line, int color, int gapColor, int lineWidth, int x, int y,
                 int width, int height);
inline void LineObjDraw(const LayerPainter& painter, LineObj* line, int color, int lineWidth, int x, int y, int width,
                        int height) {
    LineObjDraw(painter, line, color, color, lineWidth, x, y, width, height);
}

/// Fills between two lines: with `color21` where the second has the smaller y, else with `color12`. The gap colours
/// replace them where either line bridges missing data.
inline void LineObjFill(const LayerPainter& painter, LineObj* line1, LineObj* line2, int color12, int color21,
                        int gapColor12, int gapColor21, int x, int y, int width, int height) {
    painter.vFill(line1, line2, color12, color21, gapColor12, gapColor21, x, y, width, height);
}
inline void LineObjFill(const LayerPainter& painter, LineObj* line1, LineObj* line2, int color12, int color21, int x,
                        int y, int width, int height) {
    LineObjFill(painter, line1, line2, color12, color21, color12, color21, x, y, width, height);
}

}  // namespace plotwerk
