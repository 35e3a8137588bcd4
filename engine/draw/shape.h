#pragma once

namespace plotwerk {

class DrawArea;

/// A symbol that mark-up text can show by its index in a surface's shape list (`DrawArea::addShape`).
class Shape {
public:
    virtual ~Shape() = default;

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// Paints the symbol with its top-left corner at (x, y).
    virtual void paintAt(DrawArea* area, int x, int y) = 0;
};

}  // namespace plotwerk
