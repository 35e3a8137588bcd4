/*
 * Turns a seed into a stream of 32-bit words. The constructor works the seed through an eight-word
 * mixer into `memory_`; `nextWord` then hands out `results_` and has `generateRound` make sixteen
 * more when none are left. The arithmetic is unsigned and wraps, so a change to a shift or to the
 * order of the steps changes the stream.
 */
#include "chart/data/random_source.h"

namespace plotwerk {
namespace {

constexpr uint32_t kGoldenRatio = 0x9E3779B9;
constexpr int kMixerSize = 8;

/// Left for a positive count, right for a negative one.
uint32_t shifted(uint32_t word, int count) { return count > 0 ? word << count : word >> -count; }

void scramble(std::array<uint32_t, kMixerSize>& words) {
    constexpr int kShifts[kMixerSize] = {11, -2, 8, -16, 10, -4, 8, -9};
    const auto at = [&](int index) -> uint32_t& { return words[index % kMixerSize]; };
    for (int i = 0; i < kMixerSize; ++i) {
        at(i) ^= shifted(at(i + 1), kShifts[i]);
        at(i + 3) += at(i);
        at(i + 1) += at(i + 2);
    }
}

}  // namespace

RandomSource::RandomSource(int seed) {
    std::array<uint32_t, kMixerSize> mixer;
    mixer.fill(kGoldenRatio);
    for (int i = 0; i < 4; ++i) scramble(mixer);

    // Only material for the mixer: `unused_` is still 0, so the first `nextWord` generates a round
    // over these copies.
    results_.fill(static_cast<uint32_t>(seed));
    // The second pass lets all of the seed affect all of the memory.
    for (const Words* material : {&results_, &memory_}) {
        for (int block = 0; block < kSize; block += kMixerSize) {
            for (int i = 0; i < kMixerSize; ++i) mixer[i] += (*material)[block + i];
            scramble(mixer);
            for (int i = 0; i < kMixerSize; ++i) memory_[block + i] = mixer[i];
        }
    }
}

uint32_t RandomSource::nextWord() {
    if (unused_ == 0) generateRound();
    return results_[--unused_];
}

void RandomSource::generateRound() {
    constexpr int kShifts[] = {13, -6, 2, -16};
    // Bits 2 to 5 choose the word. The second use below shifts by `kSizeBits` first, and so
    // chooses by bits 6 to 9.
    const auto lookUp = [&](uint32_t word) { return memory_[(word >> 2) % kSize]; };

    lastResult_ += ++rounds_;
    for (int i = 0; i < kSize; ++i) {
        // Kept because the word is overwritten before its old value goes into the result.
        const uint32_t old = memory_[i];
        accumulator_ = (accumulator_ ^ shifted(accumulator_, kShifts[i % 4])) + memory_[(i + kSize / 2) % kSize];
        memory_[i] = lookUp(old) + accumulator_ + lastResult_;
        results_[i] = lastResult_ = lookUp(memory_[i] >> kSizeBits) + old;
    }
    unused_ = kSize;
}

}  // namespace plotwerk
