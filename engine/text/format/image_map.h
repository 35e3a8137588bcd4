// The texts of HTML image maps: area elements and their links. Null texts count as empty.
#pragma once

#include <string>
#include <string_view>

#include "base/stream.h"
#include "text/format/outline.h"

namespace plotwerk {

/// Writes the shape and coords attributes of an outline moved by the offsets. An outline of fewer than three values,
/// or of nothing but zeros, is no hot spot: nothing is written and the result is false.
bool makeImageCoor(nqv::ostrstream& out, IntArray coor, int offsetX, int offsetY);
std::string makeImageCoor(IntArray coor, int offsetX, int offsetY);

/// Writes one area element, unless the outline is no hot spot. Link and attributes must be escaped already.
void makeHTMLImageMap(nqv::ostrstream& out, IntArray coor, int offsetX, int offsetY, std::string_view url,
                      std::string_view attributes);
/// The same from ready-made shape and coords attributes; none are no hot spot either.
void makeHTMLImageMap(nqv::ostrstream& out, const char* coordsText, std::string_view url, std::string_view attributes);

/// The text with every `from` replaced by `to`.
std::string replaceString(const char* text, const char* from, const char* to);

/// Whether the link is "{disable}", which asks for no areas at all.
bool isImageMapDisabled(const char* url);

/// The template without "{none}", by which a caller asks for an empty text where an empty one means the default.
std::string stripNoneMarks(const char* text);

/// The query with "{default}" standing for the default query; the default query if it is empty.
std::string combineQuery(const char* query, const char* defaultQuery);

/// Attaches a query to a link, or puts it in place of "{queryParam}". No link gives none; a query of one space is none.
std::string urlJoin(const char* url, const char* query);

/// The link template of an image map's areas: `urlJoin` of the link and `combineQuery` of the query, both without
/// "{none}", so that a query of "{none}" gives links without a query.
std::string imageMapLink(const char* url, const char* query, const char* defaultQuery);

/// Stores a value of up to 31 bits as UTF-8, in up to six bytes, and returns their number.
int encodeUTF8Char(char* buffer, unsigned codePoint);

/// Replaces numeric character references such as "&#233;" and "&#xE9;" by their UTF-8 bytes. Only whole references
/// are read, with their ";"; one beyond Unicode, of a surrogate or of 0 gives U+FFFD.
std::string& decodeNumericCharRefs(std::string& text);

}  // namespace plotwerk
