#include "text/layout/bidi.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace plotwerk {
namespace {

using enum BidiType;
using Types = std::vector<BidiType>;

/// Eight classes a word, the lowest character in the lowest four bits.
constexpr uint32_t kPackedTypes[] = {
#include "text/layout/bidi_table.inc"
};

constexpr std::pair<int, int> kMirroredPairs[] = {
    {'(', ')'}, {'<', '>'}, {'[', ']'}, {'{', '}'}, {0x00AB, 0x00BB}, {0x2039, 0x203A}, {0x2264, 0x2265},
};

bool isStrong(BidiType type) { return type == L || type == R || type == AL; }

bool isNumber(BidiType type) { return type == EN || type == AN; }

void fill(Types& types, size_t first, size_t end, BidiType type) { std::fill_n(&types[first], end - first, type); }

/// `L` or `R`.
BidiType baseType(const Types& types, TextDirection direction) {
    if (direction != TextDirection::Automatic) return direction == TextDirection::RightToLeft ? R : L;
    const auto strong = std::find_if(types.begin(), types.end(), isStrong);
    return strong == types.end() || *strong == L ? L : R;
}

/// Rules W1 to W3.
void resolveMarksAndArabicNumbers(Types& types, BidiType base) {
    BidiType previous = base;
    for (BidiType& type : types) {
        if (type == NSM) type = previous;
        previous = type;
    }
    BidiType lastStrong = base;
    for (BidiType& type : types) {
        if (isStrong(type)) lastStrong = type;
        if (type == EN && lastStrong == AL) type = AN;
        if (type == AL) type = R;
    }
}

/// Rules W4 to W6: separators and terminators join the numbers they touch, or become neutral.
void resolveNumberPunctuation(Types& types) {
    for (size_t i = 1; i + 1 < types.size(); ++i) {
        const BidiType around = types[i - 1];
        if (around != types[i + 1]) continue;
        if ((types[i] == ES && around == EN) || (types[i] == CS && isNumber(around))) types[i] = around;
    }
    const auto isTerminator = [](BidiType type) { return type == ET; };
    forEachStretch(types, isTerminator, [&](size_t first, size_t end) {
        const bool touchesNumber = (first > 0 && types[first - 1] == EN) || (end < types.size() && types[end] == EN);
        if (touchesNumber) fill(types, first, end, EN);
    });
    for (BidiType& type : types) {
        if (type == ES || type == ET || type == CS) type = Neutral;
    }
}

/// Rule W7.
void resolveNumbersAfterLatin(Types& types, BidiType base) {
    BidiType lastStrong = base;
    for (BidiType& type : types) {
        if (isStrong(type)) lastStrong = type;
        if (type == EN && lastStrong == L) type = L;
    }
}

/// Rules N1 and N2.
void resolveNeutrals(Types& types, BidiType base) {
    const auto directionAt = [&](size_t i) { return isNumber(types[i]) ? R : types[i]; };
    const auto isNeutral = [](BidiType type) { return type == Neutral; };
    forEachStretch(types, isNeutral, [&](size_t first, size_t end) {
        const BidiType before = first > 0 ? directionAt(first - 1) : base;
        const BidiType after = end < types.size() ? directionAt(end) : base;
        fill(types, first, end, before == after ? before : base);
    });
}

}  // namespace

BidiType nqv::getBidiType(int character) {
    const auto code = static_cast<uint32_t>(character);
    if (code / 8 >= std::size(kPackedTypes)) return L;
    return static_cast<BidiType>(kPackedTypes[code / 8] >> (4 * (code % 8)) & 0xF);
}

std::vector<BidiLevel> resolveBidiLevels(Types types, TextDirection direction) {
    const BidiType base = baseType(types, direction);
    resolveMarksAndArabicNumbers(types, base);
    resolveNumberPunctuation(types);
    resolveNumbersAfterLatin(types, base);
    resolveNeutrals(types, base);

    std::vector<BidiLevel> levels(types.size());
    std::transform(types.begin(), types.end(), levels.begin(), [base](BidiType type) -> BidiLevel {
        if (type == R) return 1;
        return isNumber(type) || base == R ? 2 : 0;
    });
    return levels;
}

int mirroredCharacter(int character) {
    for (const auto& [opening, closing] : kMirroredPairs) {
        if (character == opening) return closing;
        if (character == closing) return opening;
    }
    return character;
}

std::vector<Reversal> visualReversals(std::span<const BidiLevel> levels) {
    std::vector<Reversal> reversals;
    if (levels.empty()) return reversals;
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    for (int level = *highest; level >= (*lowest | 1); --level) {
        const auto reaches = [level](BidiLevel other) { return other >= level; };
        forEachStretch(levels, reaches, [&](size_t first, size_t end) { reversals.push_back({first, end}); });
    }
    return reversals;
}

}  // namespace plotwerk
