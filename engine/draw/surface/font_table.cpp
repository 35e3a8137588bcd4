#include "draw/surface/font_table.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/numeric.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr int kMaxIndex = 255;

/// The n of a name "font<n>".
std::optional<int> indexNamedBy(const char* name) {
    constexpr std::string_view kPrefix = "font";
    if (!std::string_view(name).starts_with(kPrefix)) return std::nullopt;
    const char* digits = name + kPrefix.size();
    const int index = clampToInt(std::strtoll(digits, nullptr, 10));
    if (index == 0 && *digits != '0') return std::nullopt;
    return index;
}

}  // namespace

void FontTable::set(int index, const char* font) {
    if (index < 0 || index > kMaxIndex) return;
    std::string name = orEmpty(font);  // `font` may be an entry, which growing the table would move.
    if (!hasIndex(entries_, index)) entries_.resize(index + 1);
    entries_[index] = std::move(name);
}

const char* FontTable::resolve(const char* name) const {
    const auto is = [&name](std::string_view style) { return name == style; };
    if (isNullOrEmpty(name) || is("normal")) return entry(kNormal);
    if (std::string_view(name).find('.') != std::string_view::npos) return name;
    // A style's entry may itself name a later style or a numbered entry.
    if (is("bold")) name = entry(kBold);
    if (is("italic")) name = entry(kItalic);
    if (is("boldItalic")) name = entry(kBoldItalic);
    const std::optional<int> index = indexNamedBy(name);
    return index ? entry(*index) : name;
}

const char* FontTable::entry(int index) const { return entries_[hasIndex(entries_, index) ? index : kNormal].c_str(); }

}  // namespace plotwerk
