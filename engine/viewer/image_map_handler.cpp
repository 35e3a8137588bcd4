#include "viewer/image_map_handler.h"

#include <algorithm>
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

// What HTML counts as white space in a tag, what it skips between attributes, and what ends a tag's or attribute's
// name.
constexpr std::string_view kTagSpace = " \t\n\f\r";
constexpr std::string_view kBetweenAttributes = " \t\n\f\r/";
constexpr std::string_view kEndOfName = " \t\n\f\r/=";

std::string_view skipAll(std::string_view text, std::string_view skipped) {
    return text.substr(std::min(text.find_first_not_of(skipped), text.size()));
}

/// Takes a value from the front of `rest`: up to its closing quote, or to the end without one; unquoted, up to white
/// space.
std::string_view takeValue(std::string_view& rest) {
    const bool isQuoted = rest.starts_with('\'') || rest.starts_with('"');
    const std::size_t start = isQuoted ? 1 : 0;
    const std::size_t end =
        std::min(isQuoted ? rest.find(rest.front(), start) : rest.find_first_of(kTagSpace), rest.size());
    const std::string_view value = rest.substr(start, end - start);
    rest.remove_prefix(std::min(end + start, rest.size()));
    return value;
}

/// The value of the area's attribute `name`, read as HTML reads a start tag: a name begins after the tag's name, white
/// space, a "/" or a quoted value, never inside a value, and may have white space around its "=". The first of two
/// attributes of one name counts. Empty without one, and for a piece of text without a tag.
std::string_view attributeOf(std::string_view area, std::string_view name) {
    const std::size_t open = area.find('<');
    if (open == kNotFound) return {};
    std::string_view rest = area.substr(open + 1);
    rest.remove_prefix(std::min(rest.find_first_of(kBetweenAttributes), rest.size()));  // The tag's own name.
    while (!(rest = skipAll(rest, kBetweenAttributes)).empty()) {
        // A name may begin with "=", and ends before the next.
        const std::size_t nameEnd = std::min(rest.find_first_of(kEndOfName, 1), rest.size());
        const std::string_view key = rest.substr(0, nameEnd);
        rest = skipAll(rest.substr(nameEnd), kTagSpace);
        std::string_view value;
        if (rest.starts_with('=')) {
            rest = skipAll(rest.substr(1), kTagSpace);
            value = takeValue(rest);
        }
        if (equalsIgnoringCase(key, name)) return value;
    }
    return {};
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
