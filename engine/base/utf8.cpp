#include "base/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cwchar>

namespace plotwerk {
namespace {

constexpr int kMaxContinuationBytes = 5;

// 0xFE and 0xFF begin no form. The six bytes that they lead stand for no character.
constexpr uint8_t kFirstLeadOfNoForm = 0xFE;

/// How many continuation bytes follow a lead byte: none after an ASCII byte or a continuation byte met on its own,
/// and five after 0xFE and 0xFF as after the leads of six-byte forms.
int continuationBytesAfter(uint8_t lead) { return std::clamp(std::countl_one(lead) - 1, 0, kMaxContinuationBytes); }

/// How many continuation bytes the shortest form of a character has.
int continuationBytesOf(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= kFirstSupplementary);
}

/// Whether a sequence of so many continuation bytes is longer than what it adds up to needs. Such a form would let
/// other bytes pass for the ASCII characters that mark-up and escaping look for. Five and six bytes are not overlong
/// for the large values that need them, which stand for no character.
bool isOverlong(char32_t character, int continuations) {
    constexpr char32_t kSmallestOfLength[kMaxContinuationBytes + 1] = {0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};
    return character < kSmallestOfLength[continuations];
}

char32_t characterOrReplacement(char32_t value) { return value > kMaxCodePoint ? kReplacementCharacter : value; }

void appendUtf16(std::wstring& out, char32_t character) {
    character = characterOrReplacement(character);
    if (character < kFirstSupplementary) {
        out += static_cast<wchar_t>(character);
    } else {
        out += static_cast<wchar_t>(highSurrogateOf(character));
        out += static_cast<wchar_t>(lowSurrogateOf(character));
    }
}

bool decodeInLocale(std::wstring& out, const std::string& text) {
    out.resize(text.size());
    std::mbstate_t state{};
    const char* source = text.c_str();
    const std::size_t length = std::mbsrtowcs(out.data(), &source, out.size(), &state);
    if (length == static_cast<std::size_t>(-1)) return false;
    out.resize(length);
    return true;
}

}  // namespace

void appendUtf8(std::string& out, char32_t character) {
    character = characterOrReplacement(character);
    constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int continuations = continuationBytesOf(character);
    out += static_cast<char>(kLeadMarks[continuations] | character >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) out += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

bool nqv::UTF8toUTF16(std::wstring& out, std::string_view text) {
    // The bits of a lead byte that belong to its character, by how many continuation bytes follow it. A byte on its own
    // is all character, so that a stray continuation byte stands for the character of its value.
    constexpr uint8_t kLeadValueBits[kMaxContinuationBytes + 1] = {0xFF, 0x1F, 0x0F, 0x07, 0x03, 0x01};

    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at++]);
        const int continuations = continuationBytesAfter(lead);
        char32_t character = lead & kLeadValueBits[continuations];
        for (int i = 0; i < continuations; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return false;
            character = character << 6 | (static_cast<uint8_t>(text[at++]) & 0x3F);
        }
        if (lead >= kFirstLeadOfNoForm) {
            character = kReplacementCharacter;
        } else if (isOverlong(character, continuations)) {
            return false;
        }
        appendUtf16(out, character);
    }
    return true;
}

std::wstring nqv::toWCS(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    if (UTF8toUTF16(wide, text) || decodeInLocale(wide, std::string(text))) return wide;

    wide.clear();
    for (const char byte : text) wide += static_cast<uint8_t>(byte);
    return wide;
}

}  // namespace plotwerk
