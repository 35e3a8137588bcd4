#pragma once

namespace plotwerk {

class DrawArea;

/// Gives back the dynamic colours made during its life, so that any number of shaded shapes needs only a few ids.
class TemporaryColors {
public:
    explicit TemporaryColors(DrawArea& area);
    ~TemporaryColors();
    TemporaryColors(const TemporaryColors&) = delete;
    TemporaryColors& operator=(const TemporaryColors&) = delete;

private:
    DrawArea& area_;
    int firstId_;
};

}  // namespace plotwerk
