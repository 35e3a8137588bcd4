#pragma once

#include <array>
#include <cstdint>

namespace plotwerk {

/// Jenkins's ISAAC generator with 16 words of state. A seed gives the same stream on every platform.
class RandomSource {
public:
    explicit RandomSource(int seed);

    uint32_t nextWord();
    /// From 0 to 1, both included.
    double nextUniform() { return nextWord() / 4294967295.0; }

private:
    static constexpr int kSizeBits = 4;
    static constexpr int kSize = 1 << kSizeBits;
    using Words = std::array<uint32_t, kSize>;

    void generateRound();

    Words memory_{};
    Words results_{};
    uint32_t accumulator_ = 0;
    uint32_t lastResult_ = 0;
    uint32_t rounds_ = 0;
    int unused_ = 0;  ///< Results are handed out from the last to the first.
};

}  // namespace plotwerk
