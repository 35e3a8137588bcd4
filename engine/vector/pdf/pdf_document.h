#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/compression.h"
#include "vector/paint_passes.h"
#include "vector/pdf/pdf_text.h"

namespace plotwerk {

namespace nqv {
class ostream;
}

/// Where a drawing goes on the page.
struct PDFPageLayout {
    PointF pageSize;  ///< In points.
    PointF topLeft;   ///< In points from the top-left corner of the page.
    PointF scale;     ///< Points for each pixel.
};

/// The objects of a one-page document and the one resource dictionary that all its content shares.
///
/// Objects are known by their number. A resource is known by its index among those of its kind, and content names it
/// by that: "/X0" is an XObject, "/G0" a graphics state, "/P0" a pattern and "/F0" a font.
class PDFDocument {
public:
    /// `dictionary` comes without its angle brackets. With `data` the object is a stream.
    int addObject(std::string_view dictionary, std::string_view data = {});
    /// An image of rows of `width` pixels; none when they do not make up one row.
    std::optional<int> addImage(std::span<const int> pixels, int width);
    /// The function that runs linearly from `start` / 255 at 0 to `end` / 255 at 1. Each is written once.
    int linearFunction(uint8_t start, uint8_t end);

    // These return the index of a resource.

    int addXObject(int object);
    /// An XObject of `content` that covers x from 0 to the width and y from 0 down to minus the height.
    int addForm(Size size, std::string_view content);
    /// The same for a group whose content paints no text, with only the resources that the content names.
    int addGroup(Size size, std::string_view content);
    int addPattern(std::string_view dictionary, std::string_view data = {});
    /// A tiling pattern whose cell paints `content`, with only the resources that the content names.
    int addTilingPattern(std::string_view dictionary, std::string_view content);
    int addFont(int object);
    /// The graphics state that gives `parts` a constant transparency. Each is written once.
    int alphaState(int transparency, ShapeParts parts);
    /// A graphics state in which the grey levels of `pattern`, painted onto `path`, are the opacity.
    int makeSoftMask(Size size, std::string_view path, bool isText, int pattern);

    /// A graphics state whose soft mask is the alpha of `content`, which covers what `addForm` covers. Content that
    /// paints text takes the shared resources, other content only those that it names.
    int addAlphaMask(Size size, std::string_view content, bool isText);

    /// Adds a page that shows the XObject `drawing`, and writes the file. Called once.
    void write(nqv::ostream& out, int drawing, const PDFPageLayout& layout);

private:
    static constexpr int kResourcesObject = 1;
    static constexpr int kCompressionLevel = 6;  // What zlib itself takes by default, between size and time.

    int nextObject() const;
    int addExtGState(std::string_view dictionary);
    /// The resources that `content` names, as a dictionary.
    PDFText& writeFormResources(PDFText& dictionary, std::string_view content) const;
    PDFText resourceDictionary() const;
    /// Returns the catalog.
    int addPageTree(int contents, PointF pageSize);
    void writeFile(nqv::ostream& out, int catalog, int info) const;

    std::string objects_;          ///< The file's text of all objects after the resource dictionary.
    std::vector<size_t> offsets_;  ///< Where each of them starts in `objects_`.
    nqv::Deflater deflater_{kCompressionLevel};

    // The objects of the resources, by index.
    std::vector<int> xobjects_;
    std::vector<int> extGStates_;
    std::vector<int> patterns_;
    std::vector<int> fonts_;

    std::unordered_map<int, int> alphaStates_;
    std::unordered_map<int, int> functionCache_;
};

}  // namespace plotwerk
