/*
 * Checks two steps of laying out right-to-left text: giving characters their embedding levels, odd
 * for right-to-left and even for left-to-right, and replacing Arabic letters by their joined
 * forms. levelsOf turns a short pattern into character classes, resolves them and returns one
 * digit per character, so the cases can set a pattern beside its levels.
 */
#include "text/layout/bidi.h"

#include <gtest/gtest.h>

#include <string>

#include "base/array_view.h"
#include "text/layout/arabic_shaping.h"

namespace plotwerk {
namespace {

TEST(Bidi, ClassesAreThoseOfUnicode41) {
    using enum BidiType;
    const std::pair<int, BidiType> cases[] = {
        {'a', L},          {' ', Neutral}, {'7', EN},    {'+', ES},    {'$', ET},         {':', CS},
        {0x0301, NSM},     {0x05D0, R},    {0x0627, AL}, {0x0661, AN}, {0x07CA, Neutral},  // N'Ko came later.
        {0x257F, Neutral}, {0x2580, L},    {0xFE91, L},  {-1, L},
    };
    for (const auto& [character, type] : cases) EXPECT_EQ(nqv::getBidiType(character), type) << character;
}

/// R stands for a Hebrew letter, A for an Arabic one and ~ for a combining mark.
std::string levelsOf(std::string_view text, TextDirection direction = TextDirection::Automatic) {
    std::vector<BidiType> types;
    for (const char c : text)
        types.push_back(nqv::getBidiType(c == 'R' ? 0x05D0 : c == 'A' ? 0x0627 : c == '~' ? 0x0301 : c));
    std::string digits;
    for (const BidiLevel level : resolveBidiLevels(types, direction)) digits += static_cast<char>('0' + level);
    return digits;
}

// In "R ab 1 c!" the first strong letter, R, sets the base level 1, Latin letters and digits rise
// to 2, and the final "!" falls back to 1. In "R $1.5+2% ," the signs touching the number share
// its level 2.
TEST(Bidi, ResolvesLevels) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ab RR R cd", "0001111000"},
        {"RR 123", "111222"},
        {"R ab 1 c!", "112222221"},
        {"a R~ 12", "0011122"},
        {"R $1.5+2% ,", "11222222211"},
        {"A 1+2%", "112121"},  // After Arabic letters, digits do not bind signs.
        {"A 1,2", "11222"},
        {"~1 R", "1211"},
    };
    for (const auto& [text, levels] : cases) EXPECT_EQ(levelsOf(text), levels) << text;
    EXPECT_EQ(levelsOf("R a", TextDirection::LeftToRight), "100");
    EXPECT_EQ(levelsOf("a R", TextDirection::RightToLeft), "211");
}

TEST(ArabicShaping, JoinsLetters) {
    constexpr int kAlef = 0x0627, kBeh = 0x0628, kLam = 0x0644, kFatha = 0x064E, kTatweel = 0x0640, kGone = 0xFFFF;
    // The array keeps its length: a lam that merges with a following alef becomes 0xFFFF and the
    // ligature takes the alef's place. Alef does not join to what follows, so a beh after it stays
    // unjoined.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{}, {}},
        {{kBeh, '.'}, {kBeh, '.'}},
        {{kBeh, kBeh, kBeh}, {0xFE91, 0xFE92, 0xFE90}},
        {{kFatha, kBeh, kFatha, kBeh, kFatha}, {kFatha, 0xFE91, kFatha, 0xFE90, kFatha}},
        {{kBeh, kAlef, kBeh}, {0xFE91, 0xFE8E, kBeh}},
        {{kTatweel, kBeh, kTatweel}, {kTatweel, 0xFE92, kTatweel}},
        {{kAlef, kLam, kAlef}, {kAlef, kGone, 0xFEFB}},
        {{kBeh, kLam, kFatha, 0x0622}, {0xFE91, kGone, kFatha, 0xFEF6}},
    };
    // A copy, because shaping overwrites the array.
    for (auto [characters, expected] : cases) {
        nqv::arabicShape(characters.data(), 0, countOf(characters));
        EXPECT_EQ(characters, expected);
    }
}

}  // namespace
}  // namespace plotwerk
