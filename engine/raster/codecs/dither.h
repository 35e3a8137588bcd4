#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace plotwerk {

/// Any other value means `Quantize`.
enum class Dither : int { Quantize = 0, Ordered = 1, ErrorDiffusion = 2 };

/// The offset that ordered dithering adds at (x, y) when neighbouring output levels are `step` apart.
constexpr int orderedDitherOffset(int x, int y, int step) {
    constexpr int kMatrix[4][4] = {{15, -1, 11, -5}, {-8, 7, -13, 3}, {9, -7, 13, -3}, {-15, 1, -11, 5}};
    return kMatrix[y & 3][x & 3] * step / 32;
}

/// Floyd and Steinberg's error diffusion for one channel, scanned left to right.
class ErrorDiffuser {
public:
    explicit ErrorDiffuser(int width) : current_(size_t(width) + 2), below_(current_) {}

    int carried(int x) const { return current_[size_t(x) + 1]; }

    void spread(int x, int error) {
        const auto share = [error](int sixteenths) { return (error * sixteenths + 8) >> 4; };
        const size_t i = size_t(x) + 1;
        current_[i + 1] += share(7);
        below_[i - 1] += share(3);
        below_[i] += share(5);
        below_[i + 1] += share(1);
    }

    void nextRow() {
        current_.swap(below_);
        std::fill(below_.begin(), below_.end(), 0);
    }

private:
    // A spare cell at either end takes what falls off the edge.
    std::vector<int> current_;
    std::vector<int> below_;
};

}  // namespace plotwerk
