/*
 * Builds a one-page PDF in memory and writes it out at the end. Adding an object appends its text
 * to `objects_` and its start to `offsets_`, so an object's number follows from its place in that
 * list. Resources are objects that are also entered in a list for their kind, and content names
 * them by their index there. A group or tiling pattern has to be added after the resources that
 * its content names. `write` comes last: it adds the page tree, then puts the header and shared
 * resource dictionary before the collected text, and the cross-reference table and trailer after
 * it.
 */
#include "vector/pdf/pdf_document.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <set>

#include "base/stream.h"

namespace plotwerk {
namespace {

/// The comment of bytes above 127 tells file transfer programs that this is no text file.
constexpr std::string_view kFileHeader = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
// Both groups are isolated: their content is composited from a clear backdrop, so what lies
// beneath on the page does not enter the blending inside. The grey one is for masks read by
// luminosity.
constexpr std::string_view kColorGroup = "/Group<</S/Transparency/CS/DeviceRGB/I true>>";
constexpr std::string_view kGrayGroup = "/Group<</S/Transparency/CS/DeviceGray/I true>>";
// Bytes: the zlib frame and "/Filter/FlateDecode" add 25 or more, which shorter data can hardly win back.
constexpr size_t kShortestCompressed = 31;

// Returns the index in the list, not the object number: the first entry yields 0, whatever number
// its object has.
int addTo(std::vector<int>& resources, int object) {
    resources.push_back(object);
    return countOf(resources) - 1;
}

/// How the data of a stream object is packed.
enum class StreamFilter { None, Flate };

void appendObject(std::string& out, int number, std::string_view dictionary, std::string_view data,
                  StreamFilter filter) {
    out.append(std::to_string(number)).append(" 0 obj\n<<").append(dictionary);
    // Without data the object is a plain dictionary, with neither a length nor stream keywords.
    if (data.empty()) {
        out += ">>\nendobj\n";
        return;
    }
    if (filter == StreamFilter::Flate) out += "/Filter/FlateDecode";
    // The length is that of the data as stored, so after packing, and leaves out the line break
    // before "endstream".
    out.append("/Length ").append(std::to_string(data.size())).append(">>\nstream\n");
    out.append(data).append("\nendstream\nendobj\n");
}

// With 8 bits for each component and no row padding, an image of 20 by 10 pixels needs 200 bytes
// in grey and 600 in RGB.
PDFText imageDictionary(int width, int height, std::string_view colorSpace) {
    PDFText dictionary("/Subtype/Image/Width");
    dictionary.integer(width).token("/Height").integer(height);
    dictionary.raw("/BitsPerComponent 8/Interpolate true/ColorSpace").token(colorSpace);
    return dictionary;
}

// Content lies below the x axis, so a size of 200 by 100 gives the corners 200 -100 and 0 0. The
// height is widened before it is negated, so that even the lowest int cannot overflow.
PDFText& writeBoundingBox(PDFText& dictionary, Size size) {
    return dictionary.token("/BBox[").integer(size.width).integer(-int64_t{size.height}).token("0 0 ]");
}

void writeResources(PDFText& out, std::string_view kind, std::string_view prefix, const std::vector<int>& objects) {
    out.token(kind).token("<<");
    for (int i = 0; i < countOf(objects); ++i) out.resource(prefix, i).reference(objects[i]);
    out.token(">>");
}

/// Those of `objects` that `content` names as `prefix` and an index, such as "/G3".
void writeNamedResources(PDFText& out, std::string_view kind, std::string_view prefix, std::string_view content,
                         const std::vector<int>& objects) {
    // A set, since content may name a resource many times but a dictionary may hold each key only
    // once.
    std::set<int> named;
    for (size_t at = content.find(prefix); at != std::string_view::npos; at = content.find(prefix, at + 1)) {
        int index = 0;
        const char* digits = content.data() + at + prefix.size();
        const auto [end, error] = std::from_chars(digits, content.data() + content.size(), index);
        // The prefix also begins longer names: "/P" is found in "/Pattern", where no digits follow
        // and the parse fails. An index that the list does not hold yet is passed over too.
        if (error == std::errc() && end != digits && index < countOf(objects)) named.insert(index);
    }
    if (named.empty()) return;
    out.token(kind).token("<<");
    // The index stays that of the whole document, so content that names only "/G7" gets a
    // dictionary with the single entry "/G7".
    for (const int index : named) out.resource(prefix, index).reference(objects[index]);
    out.token(">>");
}

std::string informationDictionary() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80];
    // The text takes 48 characters with a four-digit year, well within the buffer. `strftime`
    // returns that count, which sets the length of the string.
    return {text, std::strftime(text, sizeof text, "/CreationDate(D:%Y%m%d%H%M%S)/Creator(Korvane)", &local)};
}

void writeCrossReference(nqv::ostream& out, size_t offset) {
    char line[40];
    // The format demands entries of exactly 20 bytes, as readers find one by multiplying. The
    // space before the line break is part of that: 10 digits, a space, 5 digits, a space, "n", a
    // space and the break.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    out << line;
}

}  // namespace

// Objects

int PDFDocument::nextObject() const { return kResourcesObject + 1 + countOf(offsets_); }

int PDFDocument::addObject(std::string_view dictionary, std::string_view data) {
    const int number = nextObject();
    const std::string packed = data.size() >= kShortestCompressed ? deflater_.compress(data) : std::string();
    // The start has to be noted before the text is appended. Number and offset belong together by
    // order alone.
    offsets_.push_back(objects_.size());
    // An empty result stands for data that was too short to try or that came back with nothing,
    // and the data is then stored as it is.
    const StreamFilter filter = packed.empty() ? StreamFilter::None : StreamFilter::Flate;
    appendObject(objects_, number, dictionary, packed.empty() ? data : packed, filter);
    return number;
}

std::optional<int> PDFDocument::addImage(std::span<const int> pixels, int width) {
    // This also turns away an empty span, and keeps the division below from a width of zero.
    if (width < 1 || width > countOf(pixels)) return std::nullopt;
    const int height = countOf(pixels) / width;
    PDFText dictionary = imageDictionary(width, height, "/DeviceRGB");

    if (std::any_of(pixels.begin(), pixels.end(), [](int pixel) { return transparencyOf(pixel) != 0; })) {
        std::string opacities(pixels.size(), '\0');
        std::transform(pixels.begin(), pixels.end(), opacities.begin(),
                       [](int pixel) { return static_cast<char>(255 - transparencyOf(pixel)); });
        // The mask is added in full before the image's own object begins, so the image can refer
        // to its number. Opaque images go without one.
        dictionary.token("/SMask").reference(addObject(imageDictionary(width, height, "/DeviceGray"), opacities));
    }

    std::string samples(3 * pixels.size(), '\0');
    char* sample = samples.data();
    for (const int pixel : pixels) {
        *sample++ = static_cast<char>(redOf(pixel));
        *sample++ = static_cast<char>(greenOf(pixel));
        *sample++ = static_cast<char>(blueOf(pixel));
    }
    return addObject(dictionary, samples);
}

int PDFDocument::linearFunction(uint8_t start, uint8_t end) {
    // Both levels go into one key: 0 to 255 gives 255, and 255 to 0 gives 65280.
    const auto [entry, isNew] = functionCache_.try_emplace(start << 8 | end);
    if (isNew) {
        const char samples[] = {static_cast<char>(start), static_cast<char>(end)};
        entry->second = addObject("/FunctionType 0 /Domain[0 1] /Range[0 1] /Size[ 2 ] /BitsPerSample 8 ",
                                  {samples, sizeof samples});
    }
    return entry->second;
}

// Resources

int PDFDocument::addXObject(int object) { return addTo(xobjects_, object); }

int PDFDocument::addFont(int object) { return addTo(fonts_, object); }

int PDFDocument::addExtGState(std::string_view dictionary) { return addTo(extGStates_, addObject(dictionary)); }

int PDFDocument::addGroup(Size size, std::string_view content) {
    // Viewers read a form's resources each time they paint it, and a surface may paint a group for each triangle. With
    // the shared dictionary, that would cost them quadratic time.
    PDFText dictionary("/Subtype/Form /Resources");
    writeBoundingBox(writeFormResources(dictionary, content).token(kColorGroup), size);
    return addXObject(addObject(dictionary, content));
}

PDFText& PDFDocument::writeFormResources(PDFText& dictionary, std::string_view content) const {
    // Fonts are left out, so content that paints text has to refer to the shared dictionary
    // instead.
    dictionary.token("<<");
    writeNamedResources(dictionary, "/ExtGState", "/G", content, extGStates_);
    writeNamedResources(dictionary, "/Pattern", "/P", content, patterns_);
    writeNamedResources(dictionary, "/XObject", "/X", content, xobjects_);
    return dictionary.token(">>");
}

int PDFDocument::addPattern(std::string_view dictionary, std::string_view data) {
    return addTo(patterns_, addObject(dictionary, data));
}

int PDFDocument::addTilingPattern(std::string_view dictionary, std::string_view content) {
    PDFText entries(dictionary);
    return addPattern(writeFormResources(entries.token("/Resources"), content), content);
}

int PDFDocument::addForm(Size size, std::string_view content) {
    PDFText dictionary("/Subtype/Form /Resources");
    // The shared dictionary is referred to by its fixed number before its text exists, so this
    // content may also name resources that are added later.
    writeBoundingBox(dictionary.reference(kResourcesObject).token(kColorGroup), size);
    return addXObject(addObject(dictionary, content));
}

int PDFDocument::alphaState(int transparency, ShapeParts parts) {
    // The transparency fills the low 8 bits and so must lie from 0 to 255; the parts take the next
    // two. For 51 with both parts the key is 51 + 256 + 512 = 819, and the opacity 1 - 51 / 255 =
    // 0.8.
    const auto [entry, isNew] = alphaStates_.try_emplace(transparency | parts.fill << 8 | parts.stroke << 9);
    if (isNew) {
        const double opacity = 1 - transparency / 255.0;
        PDFText dictionary;
        if (parts.stroke) dictionary.token("/CA").number(opacity);
        if (parts.fill) dictionary.token("/ca").number(opacity);
        entry->second = addExtGState(dictionary);
    }
    return entry->second;
}

int PDFDocument::makeSoftMask(Size size, std::string_view path, bool isText, int pattern) {
    // Viewers read a form's resources each time they paint it. With a mask for every triangle of a surface, the shared
    // dictionary would cost them quadratic time, so only text, which needs the fonts, refers to it.
    PDFText dictionary("/Subtype/Form /Resources");
    if (isText) {
        dictionary.reference(kResourcesObject);
    } else {
        dictionary.token("<</Pattern<<").resource("/P", pattern).reference(patterns_[pattern]).token(">>>>");
    }
    writeBoundingBox(dictionary, size).token(kGrayGroup);

    PDFText content("0 J 1 w");
    // The pattern is set for filling and for stroking, as "B*" does both. Where nothing is painted
    // the mask's backdrop is black, which hides what is drawn through it.
    content.token("/Pattern cs").resource("/P", pattern).token("scn");
    content.token("/Pattern CS").resource("/P", pattern).token("SCN");
    content.token(path).token("B*");
    return addExtGState(PDFText("/SMask<</S/Luminosity/G").reference(addObject(dictionary, content)).token(">>"));
}

int PDFDocument::addAlphaMask(Size size, std::string_view content, bool isText) {
    PDFText dictionary("/Subtype/Form /Resources");
    if (isText) {
        dictionary.reference(kResourcesObject);
    } else {
        writeFormResources(dictionary, content);
    }
    writeBoundingBox(dictionary.token(kColorGroup), size);
    return addExtGState(PDFText("/SMask<</S/Alpha/G").reference(addObject(dictionary, content)).token(">>"));
}

PDFText PDFDocument::resourceDictionary() const {
    PDFText dictionary("/ProcSet[/PDF /Text /ImageB /ImageC]");
    writeResources(dictionary, "/XObject", "/X", xobjects_);
    writeResources(dictionary, "/ExtGState", "/G", extGStates_);
    writeResources(dictionary, "/Pattern", "/P", patterns_);
    writeResources(dictionary, "/Font", "/F", fonts_);
    return dictionary;
}

// The file

void PDFDocument::write(nqv::ostream& out, int drawing, const PDFPageLayout& layout) {
    PDFText content;
    content.numbers({layout.scale.x, 0, 0, layout.scale.y}).point(layout.topLeft).token("cm");
    content.resource("/X", drawing).token("Do");
    // The contents and the information have to be added before `writeFile`, which lists only what
    // is there by then.
    const int contents = addObject("", content);
    const int info = addObject(informationDictionary());
    writeFile(out, addPageTree(contents, layout.pageSize), info);
}

int PDFDocument::addPageTree(int contents, PointF pageSize) {
    // The page names its parent before that exists, so the three objects must be added in just
    // this order with none between: page 12, page tree 13, catalog 14.
    const int page = nextObject();
    const int pages = page + 1;
    const auto [left, right] = std::minmax({0.0, pageSize.x});
    // The page hangs below the x axis like the forms: a size of 595 by 842 gives the box 0 -842
    // 595 0. A negative size still yields ordered corners.
    const auto [bottom, top] = std::minmax({0.0, -pageSize.y});

    PDFText dictionary("/Type/Page /MediaBox[");
    dictionary.coords({left, bottom, right, top}).token("] /Parent").reference(pages);
    dictionary.token("/Resources").reference(kResourcesObject).token("/Contents").reference(contents);
    addObject(dictionary.token(kColorGroup));
    addObject(PDFText("/Type/Pages /Kids[").reference(page).token("] /Count 1"));
    return addObject(
        PDFText("/Type/Catalog /Pages").reference(pages).token("/OpenAction[").reference(page).token("/XYZ 0 0 1]"));
}

void PDFDocument::writeFile(nqv::ostream& out, int catalog, int info) const {
    // This dictionary can be made only now that the resources are complete, yet it goes first in
    // the file.
    std::string resources;
    appendObject(resources, kResourcesObject, resourceDictionary(), {}, StreamFilter::None);

    // Counted rather than asked for, since a pipe cannot tell its position.
    const size_t resourcesStart = std::max(out.tell(), 0) + kFileHeader.size();
    // Stored offsets count from the start of `objects_`. With an output at 0, a header of 15 bytes
    // and 200 bytes of resources, an object stored at 0 lies at 215.
    const size_t objectsStart = resourcesStart + resources.size();
    out << kFileHeader << resources << objects_;

    // Entries go by object number: the free entry 0, the resources as 1, then `offsets_` from 2
    // on. Ten added objects make the count 12.
    out << "xref\n0 " << nextObject() << "\n0000000000 65535 f \n";
    writeCrossReference(out, resourcesStart);
    for (const size_t offset : offsets_) writeCrossReference(out, objectsStart + offset);

    out << "trailer\n<<\n/Size " << nextObject() << "\n/Root " << catalog << " 0 R\n/Info " << info << " 0 R\n";
    // The table begins right after the objects, so their end is the position that readers need to
    // find it.
    out << ">>\nstartxref\n" << std::to_string(objectsStart + objects_.size()) << "\n%%EOF";
}

}  // namespace plotwerk
