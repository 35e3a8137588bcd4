#include "viewer/image_map_handler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/geometry.h"
#include "base/split.h"
#include "base/strings.h"
#include "text/format/image_map.h"
#include "viewer/view_range.h"

namespace plotwerk {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr int kNoArea = -1;
constexpr int kMostAreasToScan = 200;

/// What a byte is to a tag: white space as HTML counts it, the "/" that it skips between attributes, "=", or the ">"
/// that ends it.
enum TagByte : uint8_t { kTagSpace = 1, kTagSlash = 2, kTagEquals = 4, kTagEnd = 8 };

constexpr std::array<uint8_t, 256> kTagBytes = [] {
    std::array<uint8_t, 256> kinds{};
    for (const char space : {' ', '\t', '\n', '\f', '\r'}) kinds[static_cast<unsigned char>(space)] = kTagSpace;
    kinds['/'] = kTagSlash;
    kinds['='] = kTagEquals;
    kinds['>'] = kTagEnd;
    return kinds;
}();

/// Reads a start tag from its "<" on. Names and the white space around them are a few bytes long, so they are read
/// byte by byte; values are skipped with a search. Most tags end at the first ">", so the reader first reads up to
/// that, and reads on only where a quoted value holds it.
class TagReader {
public:
    TagReader(std::string_view text, std::size_t from, std::size_t firstEnd)
        : begin_(text.data()),
          at_(begin_ + from),
          end_(begin_ + std::min(firstEnd, text.size())),
          textEnd_(begin_ + text.size()) {}

    std::size_t offset() const { return at_ - begin_; }
    bool atEnd() const { return at_ == end_; }
    /// Whether the reader stops at the first ">".
    bool isBounded() const { return end_ != textEnd_; }
    /// Reads past the first ">".
    void readOn() { end_ = textEnd_; }
    bool skipIf(char c) {
        const bool isThere = at_ != end_ && *at_ == c;
        at_ += isThere;
        return isThere;
    }
    void skipWhile(uint8_t kinds) {
        while (at_ != end_ && (kindOf(*at_) & kinds)) ++at_;
    }
    /// From `from` bytes on, up to a byte of those kinds.
    std::string_view takeUntil(uint8_t kinds, std::size_t from = 0) {
        const char* const start = at_;
        at_ += std::min<std::size_t>(from, end_ - at_);
        while (at_ != end_ && !(kindOf(*at_) & kinds)) ++at_;
        return {start, at_};
    }
    /// Up to the closing quote, or to the end of the text without one; unquoted, up to white space or the tag's end.
    std::string_view takeValue() {
        if (at_ == end_ || (*at_ != '\'' && *at_ != '"')) return takeUntil(kTagSpace | kTagEnd);
        const char* const start = at_ + 1;
        const void* quote = std::memchr(start, *at_, end_ - start);
        if (!quote && end_ != textEnd_) {
            quote = std::memchr(end_, *at_, textEnd_ - end_);
            readOn();
        }
        const char* const stop = quote ? static_cast<const char*>(quote) : end_;
        at_ = stop + (stop != end_);
        return {start, stop};
    }
    /// Whether the first ">" may lie in a quoted value that begins after the reader. Only the last quote of its kind
    /// before the ">" can have opened such a value, and only a quote right after an "=" opens one; a quote after white
    /// space is left to reading.
    bool mayHoldFirstEnd() const {
        const auto mayOpenValue = [this](const void* found) {
            const char* const quote = static_cast<const char*>(found);
            return quote && (quote == at_ || quote[-1] == '=' || static_cast<unsigned char>(quote[-1]) <= ' ');
        };
        return mayOpenValue(memrchr(at_, '\'', end_ - at_)) || mayOpenValue(memrchr(at_, '"', end_ - at_));
    }

private:
    static uint8_t kindOf(char c) { return kTagBytes[static_cast<unsigned char>(c)]; }

    const char* begin_;
    const char* at_;
    const char* end_;  ///< The first ">", until the reader reads on.
    const char* textEnd_;
};

/// The attributes of an area that the handler reads, in lower case.
constexpr std::string_view kCoords = "coords", kHref = "href", kTitle = "title";

/// Whether an attribute's name, in any case, is the lower-case `name`.
constexpr bool isNamed(std::string_view key, std::string_view name) {
    return key.size() == name.size() && std::equal(name.begin(), name.end(), key.begin(),
                                                   [](char lower, char c) { return toAsciiLower(c) == lower; });
}

/// The piece of a map that a text begins with, and the values of the attributes asked for.
template <std::size_t kCount>
struct Piece {
    std::size_t length = kNotFound;  ///< Up to the ">" that ends it; kNotFound when the text ends first.
    std::array<std::string_view, kCount> values{};
};

/// Reads the piece of a map that the text begins with as HTML reads a start tag. A name begins after the tag's name,
/// white space, a "/" or a quoted value, never inside a value, and may have white space around its "="; the first of
/// two attributes of one name counts. The tag ends at the first ">" outside a quoted value, so a quote that is never
/// closed takes the rest of the text, as it does in a browser. Text before the "<" belongs to the piece; a piece
/// without a tag ends at the first ">" and has no attributes.
template <std::size_t kCount>
Piece<kCount> readPiece(std::string_view text, const std::array<std::string_view, kCount>& names) {
    Piece<kCount> piece;
    const std::size_t firstEnd = text.find('>');
    TagReader tag(text, 0, firstEnd);
    tag.skipWhile(kTagSpace);  // Areas follow each other on lines of their own.
    if (!tag.skipIf('<')) {
        const std::size_t open = text.substr(0, firstEnd).find('<');
        if (open == kNotFound) {
            piece.length = firstEnd;
            return piece;
        }
        tag = TagReader(text, open + 1, firstEnd);
    }
    tag.takeUntil(kTagSpace | kTagSlash | kTagEnd);  // The tag's own name.
    uint32_t unread = (1u << kCount) - 1;
    for (;;) {
        if (unread == 0 && tag.isBounded()) {
            if (!tag.mayHoldFirstEnd()) {
                piece.length = firstEnd;
                return piece;
            }
            tag.readOn();
        }
        tag.skipWhile(kTagSpace | kTagSlash);
        if (tag.atEnd()) {
            // At the first ">", outside any value, or at the end of the text.
            piece.length = tag.isBounded() ? firstEnd : kNotFound;
            return piece;
        }
        if (tag.skipIf('>')) {
            piece.length = tag.offset() - 1;
            return piece;
        }
        // It may begin with "=".
        const std::string_view key = tag.takeUntil(kTagSpace | kTagSlash | kTagEquals | kTagEnd, 1);
        tag.skipWhile(kTagSpace);
        std::string_view value;
        if (tag.skipIf('=')) {
            tag.skipWhile(kTagSpace);
            value = tag.takeValue();
        }
        for (std::size_t i = 0; unread != 0 && i < kCount; ++i) {
            if ((unread >> i & 1) && isNamed(key, names[i])) {
                piece.values[i] = value;
                unread &= ~(1u << i);
                break;
            }
        }
    }
}

/// Appends one number for each field between commas, empty fields included, and gives their count. Every character
/// of a field after its sign counts as a digit, and the number wraps around.
std::size_t appendCoordinates(std::string_view text, std::vector<int>& coordinates) {
    const std::size_t first = coordinates.size();
    uint32_t value = 0;
    bool isNegative = false;
    bool isFieldStart = true;
    const auto append = [&] { coordinates.push_back(static_cast<int>(isNegative ? 0 - value : value)); };
    for (const char c : text) {
        if (c == ',') {
            append();
            value = 0;
            isNegative = false;
            isFieldStart = true;
            continue;
        }
        if (isFieldStart && c == '-') {
            isNegative = true;
        } else {
            value = value * 10 + static_cast<uint32_t>(c - '0');
        }
        isFieldStart = false;
    }
    append();
    return coordinates.size() - first;
}

/// Exact for all coordinates: an offset beyond the radius is outside, and within it the squares fit in 64 bits.
bool circleContains(IntArray circle, Point point) {
    const auto distance = [](int a, int b) { return static_cast<uint64_t>(std::abs(int64_t{a} - b)); };
    const uint64_t dx = distance(point.x, circle[0]);
    const uint64_t dy = distance(point.y, circle[1]);
    const uint64_t radius = distance(circle[2], 0);
    return dx <= radius && dy <= radius && dx * dx + dy * dy <= radius * radius;
}

/// By the even-odd rule: top and left borders are inside. A last value without a partner is ignored.
bool polygonContains(IntArray corners, Point point) {
    const auto corner = [corners](int i) { return PointF{1.0 * corners[2 * i], 1.0 * corners[2 * i + 1]}; };
    const int count = corners.size() / 2;
    bool isInside = false;
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        const PointF from = corner(previous);
        const PointF to = corner(i);
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y) > point.x) isInside = !isInside;
    }
    return isInside;
}

/// The shape follows from the number of coordinates.
bool shapeContains(IntArray c, Point point) {
    if (c.size() == 3) return circleContains(c, point);
    if (c.size() == 4) return isBetween(point.x, c[0], c[2]) && isBetween(point.y, c[1], c[3]);
    return c.size() > 4 && polygonContains(c, point);
}

/// An area's text, and where its coordinates lie in the handler's one list of them.
struct Area {
    std::string_view text;
    std::size_t firstCoordinate = 0;
    std::size_t coordinateCount = 0;
};

/// An escape stands for a Latin-1 character, and "+" for itself.
std::string percentDecoded(std::string_view text) {
    const auto digit = [](char c) { return c - (c <= '9' ? '0' : c <= 'Z' ? 'A' - 10 : 'a' - 10); };
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            char bytes[8];
            decoded.append(bytes, encodeUTF8Char(bytes, digit(text[i + 1]) * 16 + digit(text[i + 2])));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

struct Field {
    std::string key;
    std::string value;
};

/// The path and the query fields of a link.
std::vector<Field> URLtoAVTable(std::string link) {
    constexpr char kUnitSeparator = '\x1F';
    const std::string_view url = decodeNumericCharRefs(link);
    const std::size_t mark = url.find('?');
    std::vector<Field> fields{{"path", std::string(url.substr(0, mark))}};
    if (mark == kNotFound) return fields;

    for (const std::string_view pair : split(url.substr(mark + 1), '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        Field field{std::string(pair.substr(0, equals)),
                    equals != kNotFound ? percentDecoded(pair.substr(equals + 1)) : ""};
        std::transform(field.key.begin(), field.key.end(), field.key.begin(), toAsciiLower);

        const auto earlier =
            std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.key == field.key; });
        if (earlier != fields.end()) {
            earlier->value += kUnitSeparator + field.value;
        } else {
            fields.push_back(std::move(field));
        }
    }
    return fields;
}

class ImageMapHandlerImpl final : public ImageMapHandler {
public:
    explicit ImageMapHandlerImpl(const char* imageMap) : map_(orEmpty(imageMap)) {
        const std::string_view map = map_;
        // What follows the last piece's ">" is no area.
        for (std::size_t start = 0;;) {
            const auto [length, values] = readPiece<1>(map.substr(start), {kCoords});
            if (length == kNotFound) break;
            const std::size_t first = coordinates_.size();
            areas_.push_back({map.substr(start, length), first, appendCoordinates(values[0], coordinates_)});
            start += length + 1;
        }
    }

    int getHotSpot(int x, int y) override {
        const auto isHit = [this, x, y](const Area& area) { return shapeContains(coordinatesOf(area), {x, y}); };
        if (lastHit_ == kNoArea || countOf(areas_) <= kMostAreasToScan || !isHit(areas_[lastHit_])) {
            const auto hit = std::find_if(areas_.begin(), areas_.end(), isHit);
            lastHit_ = hit != areas_.end() ? static_cast<int>(hit - areas_.begin()) : kNoArea;
        }
        return lastHit_ + 1;
    }

    const char* getKey(int index) override {
        const Field* const field = getItem(index);
        return field ? field->key.c_str() : nullptr;
    }

    const char* getValue(int index) override {
        const Field* const field = getItem(index);
        return field ? field->value.c_str() : nullptr;
    }

    const char* getValue(const char* key) override {
        for (int i = 0; key && getItem(i); ++i) {
            if (equalsIgnoringCase(fields_[i].key, key)) return getValue(i);
        }
        return nullptr;
    }

private:
    IntArray coordinatesOf(const Area& area) const {
        return {coordinates_.data() + area.firstCoordinate, static_cast<int>(area.coordinateCount)};
    }

    /// Fields are read only for the area that is asked about.
    const Field* getItem(int index) {
        if (lastHit_ == kNoArea) return nullptr;
        if (loadedArea_ != lastHit_) {
            const auto [href, coords, title] = readPiece<3>(areas_[lastHit_].text, {kHref, kCoords, kTitle}).values;
            std::string decodedTitle(title);
            fields_ = URLtoAVTable(std::string(href));
            fields_.push_back({"coords", std::string(coords)});
            fields_.push_back({"title", decodeNumericCharRefs(decodedTitle)});
            loadedArea_ = lastHit_;
        }
        return hasIndex(fields_, index) ? &fields_[index] : nullptr;
    }

    const std::string map_;
    std::vector<Area> areas_;
    std::vector<int> coordinates_;  ///< Of all areas, one after the other.
    int lastHit_ = kNoArea;
    int loadedArea_ = kNoArea;
    std::vector<Field> fields_;
};

}  // namespace

ImageMapHandler* ImageMapHandler::create(const char* imageMap) { return new ImageMapHandlerImpl(imageMap); }

}  // namespace plotwerk
