#pragma once

// The Unicode Bidirectional Algorithm (UAX #9) without explicit embeddings, for one paragraph at a time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plotwerk {

/// The bidirectional classes, by their Unicode names. `Neutral` stands for all the others.
enum class BidiType : uint8_t { Neutral, L, R, AL, NSM, EN, AN, ES, ET, CS };

enum class TextDirection { Automatic, LeftToRight, RightToLeft };

/// 0 is left to right, 1 right to left, 2 numbers or left-to-right text inside right-to-left text.
using BidiLevel = uint8_t;

constexpr bool isRightToLeft(BidiLevel level) { return level % 2 != 0; }

/// Whether `character` lies in the blocks of the right-to-left scripts. Text without any is never reordered.
constexpr bool isInRightToLeftScript(int character) { return character >= 0x0590 && character <= 0x08FF; }

namespace nqv {
/// The class of a character of Unicode 4.1. Everything from U+2580 on is `L`.
BidiType getBidiType(int character);
}  // namespace nqv

/// The embedding level of each character of a paragraph, from their classes.
std::vector<BidiLevel> resolveBidiLevels(std::vector<BidiType> types, TextDirection direction);

/// The other one of a pair of brackets, or `character` itself.
int mirroredCharacter(int character);

/// Calls `visit(first, end)` for each longest stretch of `values` that satisfy `belongs`. It may change the stretch.
template <class Values, class Predicate, class Visitor>
void forEachStretch(const Values& values, Predicate belongs, Visitor visit) {
    for (size_t first = 0, end = 0; first < values.size(); first = end + 1) {
        for (end = first; end < values.size() && belongs(values[end]);) ++end;
        if (end > first) visit(first, end);
    }
}

/// The stretches of a line to reverse, one after the other, to bring it from logical into visual order (rule L2).
/// Reversing them from the last to the first brings it back.
struct Reversal {
    size_t first;
    size_t end;
};
std::vector<Reversal> visualReversals(std::span<const BidiLevel> levels);

}  // namespace plotwerk
