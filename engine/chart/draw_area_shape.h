#pragma once

#include "base/alignment.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/shape.h"

namespace plotwerk {

/// A caller's picture as a symbol. It holds a reference to the picture, and shows it unscaled.
class DrawAreaShape final : public Shape {
public:
    // Counting a reference and replaying the picture elsewhere leave it as the caller made it.
    explicit DrawAreaShape(const DrawArea& picture) : picture_(Ref<DrawArea>::share(const_cast<DrawArea*>(&picture))) {}

    int getWidth() const override { return picture_->getWidth(); }
    int getHeight() const override { return picture_->getHeight(); }
    void paintAt(DrawArea* area, int x, int y) override { picture_->clone(area, x, y, kTopLeft, -1, -1, 1, 1); }

private:
    Ref<DrawArea> picture_;
};

}  // namespace plotwerk
