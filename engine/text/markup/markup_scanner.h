// Cuts mark-up text at its tags. A tag is "<*", its content and "*>"; "<<*" stands for the characters "<*".
#pragma once

#include <string>
#include <string_view>

namespace plotwerk {

/// A stretch of text, font tags included, and what ends it.
struct MarkupSegment {
    enum class End { LineBreak, BlockStart, BlockEnd, Image, TextEnd };

    std::wstring_view text;
    End end = End::TextEnd;
    std::string attributes;  ///< The content of the block or image tag that ends it, in UTF-8.
};

/// Takes the next segment, and the tag or line feed that ends it, off the front of `markup`.
MarkupSegment takeSegment(std::wstring_view& markup);

/// Whether `markup` begins with a tag.
inline bool startsWithTag(std::wstring_view markup) { return markup.starts_with(L"<*"); }

/// Takes the tag that `markup` begins with and returns its content in UTF-8. An unclosed tag takes all the text.
std::string takeTag(std::wstring_view& markup);

/// Takes the character that `markup` begins with, both halves of a surrogate pair, or of "<<*" both "<", so that no
/// tag is left behind.
char32_t takeCharacter(std::wstring_view& markup);

}  // namespace plotwerk
