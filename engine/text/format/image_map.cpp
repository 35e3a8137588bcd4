#include "text/format/image_map.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/strings.h"
#include "text/format/numeric_char_ref.h"

namespace plotwerk {
namespace {

constexpr int kMaxUtf8Length = 6;
constexpr const char* kQueryMarker = "{queryParam}";
/// Stands for "&" in a query that is itself the value of one parameter.
constexpr const char* kNestedSeparator = "\x1E";

bool isHotSpot(IntArray coor) {
    return coor.size() >= 3 && std::any_of(coor.begin(), coor.end(), [](int value) { return value != 0; });
}

void writeShape(nqv::ostrstream& out, const char* shape, IntArray coor, int offsetX, int offsetY) {
    out << "shape=\"" << shape << "\" coords=\"";
    for (int i = 0; i + 1 < coor.size(); i += 2) {
        if (i > 0) out << ',';
        out << clampToInt(int64_t{coor[i]} + offsetX) << ',' << clampToInt(int64_t{coor[i + 1]} + offsetY);
    }
    out << '"';
}

void finishArea(nqv::ostrstream& out, std::string_view url, std::string_view attributes) {
    if (!attributes.empty()) out << ' ' << attributes;
    if (!url.empty()) out << " href=\"" << url << '"';
    out << " />\n";
}

/// The length of the reference whose "&#" `text` follows, ";" included, and its character; length 0 for what is no
/// reference. The engine writes every reference with its ";", so only whole ones are read back.
NumericCharRef readWholeNumericCharRef(std::string_view text) {
    NumericCharRef ref = readNumericCharRef(text);
    if (ref.length == 0 || !text.substr(ref.length).starts_with(';')) return {};
    ++ref.length;
    return ref;
}

}  // namespace

bool makeImageCoor(nqv::ostrstream& out, IntArray coor, int offsetX, int offsetY) {
    if (!isHotSpot(coor)) return false;
    if (coor.size() == 4) {
        const Outline ordered(std::min(coor[0], coor[2]), std::min(coor[1], coor[3]), std::max(coor[0], coor[2]),
                              std::max(coor[1], coor[3]));
        writeShape(out, "rect", ordered, offsetX, offsetY);
    } else {
        writeShape(out, "poly", coor, offsetX, offsetY);
    }
    return true;
}

std::string makeImageCoor(IntArray coor, int offsetX, int offsetY) {
    nqv::ostrstream out(256);
    makeImageCoor(out, coor, offsetX, offsetY);
    return std::string(out.view());
}

void makeHTMLImageMap(nqv::ostrstream& out, IntArray coor, int offsetX, int offsetY, std::string_view url,
                      std::string_view attributes) {
    if (!isHotSpot(coor)) return;
    out << "<area ";
    makeImageCoor(out, coor, offsetX, offsetY);
    finishArea(out, url, attributes);
}

void makeHTMLImageMap(nqv::ostrstream& out, const char* coordsText, std::string_view url, std::string_view attributes) {
    if (isNullOrEmpty(coordsText)) return;
    out << "<area " << coordsText;
    finishArea(out, url, attributes);
}

std::string replaceString(const char* text, const char* from, const char* to) {
    if (isNullOrEmpty(from)) return orEmpty(text);
    const std::string_view pattern = from;
    std::string_view rest = orEmpty(text);
    std::string result;
    for (size_t at = rest.find(pattern); at != rest.npos; at = rest.find(pattern)) {
        result.append(rest, 0, at).append(orEmpty(to));
        rest.remove_prefix(at + pattern.size());
    }
    result += rest;
    return result;
}

bool isImageMapDisabled(const char* url) { return url && std::string_view(url) == "{disable}"; }

std::string stripNoneMarks(const char* text) { return replaceString(text, "{none}", ""); }

std::string combineQuery(const char* query, const char* defaultQuery) {
    return isNullOrEmpty(query) ? orEmpty(defaultQuery) : replaceString(query, "{default}", defaultQuery);
}

std::string urlJoin(const char* url, const char* query) {
    std::string link = orEmpty(url);
    if (link.find(kQueryMarker) != link.npos) {
        return replaceString(url, kQueryMarker, replaceString(query, "&", kNestedSeparator).c_str());
    }
    const std::string_view parameters = orEmpty(query);
    if (link.empty() || parameters.empty() || parameters == " ") return link;
    if (parameters[0] != '&' && parameters[0] != '?') link += link.find('?') != link.npos ? '&' : '?';
    link += parameters;
    return link;
}

std::string imageMapLink(const char* url, const char* query, const char* defaultQuery) {
    return urlJoin(stripNoneMarks(url).c_str(), stripNoneMarks(combineQuery(query, defaultQuery).c_str()).c_str());
}

int encodeUTF8Char(char* buffer, unsigned codePoint) {
    if (codePoint < 0x80) {
        buffer[0] = static_cast<char>(codePoint);
        return 1;
    }
    if (codePoint >= 0x80000000) {
        buffer[0] = '\xFF';
        buffer[1] = '\xBD';
        return 2;
    }
    int length = 2;
    while (codePoint >> (5 * length + 1)) ++length;  // n bytes carry 5n + 1 bits.
    for (int i = length - 1; i > 0; --i, codePoint >>= 6) buffer[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    buffer[0] = static_cast<char>(0xFF00 >> length | codePoint);
    return length;
}

std::string& decodeNumericCharRefs(std::string& text) {
    std::string decoded;
    std::size_t copied = 0;
    std::size_t at = 0;
    while ((at = text.find("&#", at)) != text.npos) {
        at += 2;
        const NumericCharRef ref = readWholeNumericCharRef(std::string_view(text).substr(at));
        if (ref.length == 0) continue;
        char bytes[kMaxUtf8Length];
        decoded.append(text, copied, at - 2 - copied).append(bytes, encodeUTF8Char(bytes, ref.character));
        copied = at += ref.length;
    }
    decoded.append(text, copied);
    return text = std::move(decoded);
}

}  // namespace plotwerk
