#include "viewer/image_map_handler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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

/// What a byte is to a tag: white space as HTML counts it, the "/" that it skips between attributes, or "=".
enum TagByte : uint8_t { kTagSpace = 1, kTagSlash = 2, kTagEquals = 4 };

constexpr std::array<uint8_t, 256> kTagBytes = [] {
    std::array<uint8_t, 256> kinds{};
    for (const char space : {' ', '\t', '\n', '\f', '\r'}) kinds[static_cast<unsigned char>(space)] = kTagSpace;
    kinds['/'] = kTagSlash;
    kinds['='] = kTagEquals;
    return kinds;
}();

/// Reads a tag byte by byte; a table lookup keeps this as fast as a search, which matters in maps of many areas.
class TagReader {
public:
    explicit TagReader(std::string_view tag) : tag_(tag) {}

    bool atEnd() const { return at_ == tag_.size(); }
    bool skipIf(char c) {
        const bool isThere = !atEnd() && tag_[at_] == c;
        at_ += isThere;
        return isThere;
    }
    void skipWhile(uint8_t kinds) {
        while (!atEnd() && (kindOf(tag_[at_]) & kinds)) ++at_;
    }
    /// From `from` bytes on, up to a byte of those kinds.
    std::string_view takeUntil(uint8_t kinds, std::size_t from = 0) {
        const std::size_t start = at_;
        at_ = std::min(at_ + from, tag_.size());
        while (!atEnd() && !(kindOf(tag_[at_]) & kinds)) ++at_;
        return tag_.substr(start, at_ - start);
    }
    /// Up to the closing quote, or to the end without one; unquoted, up to white space.
    std::string_view takeValue() {
        if (atEnd() || (tag_[at_] != '\'' && tag_[at_] != '"')) return takeUntil(kTagSpace);
        const std::size_t start = at_ + 1;
        const std::size_t end = std::min(tag_.find(tag_[at_], start), tag_.size());
        at_ = std::min(end + 1, tag_.size());
        return tag_.substr(start, end - start);
    }

private:
    static uint8_t kindOf(char c) { return kTagBytes[static_cast<unsigned char>(c)]; }

    std::string_view tag_;
    std::size_t at_ = 0;
};

/// The value of the area's attribute `name`, read as HTML reads a start tag: a name begins after the tag's name, white
/// space, a "/" or a quoted value, never inside a value, and may have white space around its "=". The first of two
/// attributes of one name counts. Empty without one, and for a piece of text without a tag.
std::string_view attributeOf(std::string_view area, std::string_view name) {
    TagReader tag(area);
    tag.skipWhile(kTagSpace);  // Areas follow each other on lines of their own.
    if (!tag.skipIf('<')) {
        const std::size_t open = area.find('<');
        if (open == kNotFound) return {};
        tag = TagReader(area.substr(open + 1));
    }
    tag.takeUntil(kTagSpace | kTagSlash);  // The tag's own name.
    while (true) {
        tag.skipWhile(kTagSpace | kTagSlash);
        if (tag.atEnd()) return {};
        const std::string_view key = tag.takeUntil(kTagSpace | kTagSlash | kTagEquals, 1);  // It may begin with "=".
        tag.skipWhile(kTagSpace);
        std::string_view value;
        if (tag.skipIf('=')) {
            tag.skipWhile(kTagSpace);
            value = tag.takeValue();
        }
        if (equalsIgnoringCase(key, name)) return value;
    }
}

/// Every character after the sign counts as a digit, and the number wraps around.
int parseCoordinate(std::string_view field) {
    const bool isNegative = field.starts_with('-');
    uint32_t value = 0;
    for (const char digit : field.substr(isNegative)) value = value * 10 + static_cast<uint32_t>(digit - '0');
    return static_cast<int>(isNegative ? 0 - value : value);
}

std::vector<int> parseCoordinates(std::string_view text) {
    std::vector<int> coordinates;
    for (const std::string_view field : split(text, ',')) coordinates.push_back(parseCoordinate(field));
    return coordinates;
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

struct Area {
    std::string_view text;
    std::vector<int> coordinates;

    /// The shape follows from the number of coordinates.
    bool contains(Point point) const {
        const std::vector<int>& c = coordinates;
        if (c.size() == 3) return circleContains(c, point);
        if (c.size() == 4) return isBetween(point.x, c[0], c[2]) && isBetween(point.y, c[1], c[3]);
        return c.size() > 4 && polygonContains(c, point);
    }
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
        std::vector<std::string_view> pieces = split(map_, '>');
        pieces.pop_back();  // What follows the last ">" is no area.
        areas_.reserve(pieces.size());
        for (const std::string_view piece : pieces) {
            areas_.push_back({piece, parseCoordinates(attributeOf(piece, "coords"))});
        }
    }

    int getHotSpot(int x, int y) override {
        const auto isHit = [x, y](const Area& area) { return area.contains({x, y}); };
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
    /// Fields are read only for the area that is asked about.
    const Field* getItem(int index) {
        if (lastHit_ == kNoArea) return nullptr;
        if (loadedArea_ != lastHit_) {
            const std::string_view area = areas_[lastHit_].text;
            std::string title(attributeOf(area, "title"));
            fields_ = URLtoAVTable(std::string(attributeOf(area, "href")));
            fields_.push_back({"coords", std::string(attributeOf(area, "coords"))});
            fields_.push_back({"title", decodeNumericCharRefs(title)});
            loadedArea_ = lastHit_;
        }
        return hasIndex(fields_, index) ? &fields_[index] : nullptr;
    }

    const std::string map_;
    std::vector<Area> areas_;
    int lastHit_ = kNoArea;
    int loadedArea_ = kNoArea;
    std::vector<Field> fields_;
};

}  // namespace

ImageMapHandler* ImageMapHandler::create(const char* imageMap) { return new ImageMapHandlerImpl(imageMap); }

}  // namespace plotwerk
