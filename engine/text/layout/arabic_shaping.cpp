#include "text/layout/arabic_shaping.h"

#include <array>

#include "draw/glyph.h"

namespace plotwerk {
namespace {

enum class Joining : uint8_t { None, Transparent, Right, Dual, Causing };

struct JoiningRange {
    int first;
    int last;
    Joining type;
};

constexpr int kArabicBlock = 0x0600;

constexpr auto kJoiningTypes = [] {
    constexpr Joining T = Joining::Transparent, R = Joining::Right, D = Joining::Dual, C = Joining::Causing;
    constexpr JoiningRange kRanges[] = {
        {0x610, 0x61A, T}, {0x622, 0x625, R}, {0x626, 0x626, D}, {0x627, 0x627, R}, {0x628, 0x628, D},
        {0x629, 0x629, R}, {0x62A, 0x62E, D}, {0x62F, 0x632, R}, {0x633, 0x63F, D}, {0x640, 0x640, C},
        {0x641, 0x647, D}, {0x648, 0x648, R}, {0x649, 0x64A, D}, {0x64B, 0x65E, T}, {0x66E, 0x66F, D},
        {0x670, 0x670, T}, {0x671, 0x673, R}, {0x675, 0x677, R}, {0x678, 0x687, D}, {0x688, 0x699, R},
        {0x69A, 0x6BF, D}, {0x6C0, 0x6C0, R}, {0x6C1, 0x6C2, D}, {0x6C3, 0x6CB, R}, {0x6CC, 0x6CC, D},
        {0x6CD, 0x6CD, R}, {0x6CE, 0x6CE, D}, {0x6CF, 0x6CF, R}, {0x6D0, 0x6D1, D}, {0x6D2, 0x6D3, R},
        {0x6D5, 0x6D5, R}, {0x6D6, 0x6DC, T}, {0x6DE, 0x6E4, T}, {0x6E7, 0x6E8, T}, {0x6EA, 0x6ED, T},
        {0x6EE, 0x6EF, R}, {0x6FA, 0x6FD, D}, {0x6FF, 0x6FF, D},
    };
    std::array<Joining, 256> types{};
    for (const JoiningRange& range : kRanges) {
        for (int c = range.first; c <= range.last; ++c) types[static_cast<size_t>(c - kArabicBlock)] = range.type;
    }
    return types;
}();

/// The isolated form of each letter from U+0622 to U+064A, or 0. Its other forms follow it in the order of `Form`.
constexpr int kFirstLetter = 0x0622;
constexpr std::array kIsolatedForms = {
    0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95, 0xFE99, 0xFE9D, 0xFEA1, 0xFEA5, 0xFEA9,
    0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1, 0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD, 0,      0,      0,
    0,      0,      0,      0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF, 0xFEF1,
};
enum Form { kIsolated, kFinal, kInitial, kMedial };

constexpr int kInitialLam = 0xFEDF;
constexpr int kMedialLam = 0xFEE0;

/// The entry of `table`, which starts at the character `first`, or the empty value.
template <class Table>
typename Table::value_type entryFor(const Table& table, int first, int character) {
    const uint32_t index = static_cast<uint32_t>(character) - static_cast<uint32_t>(first);
    return index < table.size() ? table[index] : typename Table::value_type{};
}

Joining joiningOf(int character) { return entryFor(kJoiningTypes, kArabicBlock, character); }

bool joinsFollowing(Joining type) { return type == Joining::Dual || type == Joining::Causing; }

bool joinsPreceding(Joining type) { return type == Joining::Right || joinsFollowing(type); }

/// A letter that stands alone keeps its code.
int contextualForm(int letter, Joining before, Joining after) {
    const int isolated = entryFor(kIsolatedForms, kFirstLetter, letter);
    if (isolated == 0) return letter;
    const bool joinsAfter = joinsFollowing(joiningOf(letter)) && joinsPreceding(after);
    if (joinsFollowing(before)) return isolated + (joinsAfter ? kMedial : kFinal);
    return joinsAfter ? isolated + kInitial : letter;
}

/// The isolated ligature of a lam with this final form of alef, or 0.
int lamAlefLigature(int alef) {
    switch (alef) {
        case 0xFE82: return 0xFEF5;  // with madda
        case 0xFE84: return 0xFEF7;  // with hamza above
        case 0xFE88: return 0xFEF9;  // with hamza below
        case 0xFE8E: return 0xFEFB;
        default: return 0;
    }
}

void joinLamAlef(int& first, int& second) {
    const int ligature = lamAlefLigature(second);
    if (ligature == 0 || (first != kInitialLam && first != kMedialLam)) return;
    second = ligature + (first == kMedialLam ? kFinal : kIsolated);
    first = Glyph::kNoCharacter;
}

}  // namespace

void nqv::arabicShape(int* characters, int from, int to) {
    // Vowel marks and the like do not interrupt the joining.
    const auto letterBefore = [&](int index) {
        do --index;
        while (index >= from && joiningOf(characters[index]) == Joining::Transparent);
        return index;
    };
    if (to <= from) return;

    int* following = nullptr;
    Joining after = Joining::None;
    for (int i = letterBefore(to); i >= from;) {
        const int previous = letterBefore(i);
        const int letter = characters[i];
        characters[i] =
            contextualForm(letter, previous >= from ? joiningOf(characters[previous]) : Joining::None, after);
        if (following && characters[i] != letter) joinLamAlef(characters[i], *following);
        following = &characters[i];
        after = joiningOf(letter);
        i = previous;
    }
}

}  // namespace plotwerk
