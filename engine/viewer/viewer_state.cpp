#include "viewer/viewer_state.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/number_text.h"
#include "base/strings.h"
#include "text/format/escaping.h"
#include "viewer/chart_metrics.h"

namespace plotwerk {
namespace {

constexpr char kNumberedSeparator = '\x1E';
constexpr char kNamedSeparator = '\x1F';
constexpr char kSeparators[] = {kNumberedSeparator, kNamedSeparator, '\0'};

constexpr int kBrowserOnlyId = 23;
constexpr int kNamedSectionId = 24;
constexpr int kRequestOnlyId = 25;

constexpr int kNumberDigits = 20;

// A record cannot hold the separators, nor carriage returns and line feeds, which a browser's form post turns into
// pairs of both. The escape byte and two hexadecimal digits stand for them and for the escape byte itself, and in names
// for the "*" that ends a name. Texts without these bytes are written as they are. An escape byte that begins no such
// escape, as in states written before records had escapes, reads as it stands.
constexpr char kRecordEscape = '\x1A';
// Octal, since a hexadecimal escape would take in the digits that follow.
constexpr CharEscape kRecordEscapes[] = {{kNumberedSeparator, "\0321E"},
                                         {kNamedSeparator, "\0321F"},
                                         {'\r', "\0320D"},
                                         {'\n', "\0320A"},
                                         {kRecordEscape, "\0321A"},
                                         {'*', "\0322A"}};
constexpr std::span<const CharEscape> kNameEscapes = kRecordEscapes;
constexpr std::span<const CharEscape> kValueEscapes = kNameEscapes.first(std::size(kRecordEscapes) - 1);
constexpr std::size_t kEscapeLength = 3;

std::string unescapedRecordText(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = text.find(kRecordEscape, at)) != std::string_view::npos) {
        const std::string_view escape = text.substr(at, kEscapeLength);
        const auto found = std::find_if(kNameEscapes.begin(), kNameEscapes.end(),
                                        [escape](const CharEscape& e) { return e.replacement == escape; });
        if (found == kNameEscapes.end()) {
            ++at;
            continue;
        }
        out.append(text, copied, at - copied).append(1, found->character);
        copied = at += kEscapeLength;
    }
    return out.append(text, copied);
}

bool isPrivate(std::string_view name) { return name.starts_with(':'); }

}  // namespace

const std::string& ViewerState::AttrValue::asText() {
    if (text.empty() && !isNoValue(number)) text = nqv::toGeneral(number, kNumberDigits);
    return text;
}

double ViewerState::number(std::string_view name, double fallback) const {
    const auto found = attributes_.find(name);
    if (found == attributes_.end()) return fallback;
    const auto& [number, text] = found->second;
    if (!isNoValue(number)) return number;
    const double read = text.empty() ? fallback : nqv::atofCLocale(text.c_str());
    return std::isfinite(read) ? read : fallback;
}

const char* ViewerState::text(std::string_view name, const char* fallback) {
    const auto found = attributes_.find(name);
    return found == attributes_.end() || found->second.asText().empty() ? fallback : found->second.text.c_str();
}

void ViewerState::setNumber(std::string_view name, double value) {
    if (!std::isfinite(value)) return;
    std::string key(name);
    attributes_.erase(key);
    if (!isNoValue(value)) attributes_.emplace(std::move(key), AttrValue{value});
}

void ViewerState::setText(std::string_view name, std::string_view value) {
    // Copied first: either may be a text that this table handed out.
    std::pair entry(std::string(name), AttrValue{kNoValue, std::string(value)});
    attributes_.erase(entry.first);
    if (!entry.second.text.empty()) attributes_.insert(std::move(entry));
}

void ViewerState::decode(std::string_view posted) {
    std::erase_if(attributes_, [](const auto& entry) { return !isPrivate(entry.first); });
    for (std::size_t start = 0; start < posted.size();) {
        const std::string_view record = posted.substr(start, posted.find_first_of(kSeparators, start) - start);
        decodeRecord(record);
        start += record.size() + 1;
    }
}

void ViewerState::decodeRecord(std::string_view record) {
    std::string_view name;
    std::string_view value;
    do {  // The mark of the named section is followed directly by that section's first record.
        const std::size_t star = record.find('*');
        if (star == 0 || star == std::string_view::npos || star + 1 == record.size()) return;
        name = record.substr(0, star);
        value = record.substr(star + 1);
        record = value.substr(1);
    } while (leadingInteger(name) == kNamedSectionId);

    if (isPrivate(name) || leadingInteger(name) == kBrowserOnlyId || value == "*") return;
    if (value.starts_with('*')) {
        attributes_.emplace(unescapedRecordText(name), AttrValue{kNoValue, unescapedRecordText(value.substr(1))});
    } else if (const double number = nqv::atofCLocale(std::string(value).c_str()); std::isfinite(number)) {
        attributes_.emplace(unescapedRecordText(name), AttrValue{number});
    }
}

std::string ViewerState::encode(Escape escape) {
    attributes_.erase(std::to_string(kRequestOnlyId));
    std::string out;
    const int numbered = encodeState(out, true, escape);
    if (numbered != countOf(attributes_)) {
        if (numbered > 0) out += kNumberedSeparator;
        out += std::to_string(kNamedSectionId) + "**";
        encodeState(out, false, escape);
    }
    return out;
}

/// Returns the number of records written.
int ViewerState::encodeState(std::string& out, bool numericPass, Escape escape) {
    int count = 0;
    for (auto& [name, value] : attributes_) {
        if (isPrivate(name) || isAsciiDigit(name.front()) != numericPass || value.asText().empty()) continue;
        if (count++ > 0) out += numericPass ? kNumberedSeparator : kNamedSeparator;
        out += escape(escapeCharacters(name, kNameEscapes)) + (isNoValue(value.number) ? "**" : "*") +
               escape(escapeCharacters(value.text, kValueEscapes));
    }
    return count;
}

}  // namespace plotwerk
