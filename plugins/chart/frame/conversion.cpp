/*
 * Copies host values into the plain arrays and texts that the engine takes, and builds host arrays
 * and strings from engine values. The array functions share copyElements, which fetches each
 * element and passes it to a converter; for strings and folder items the converter also adds an
 * owner to the result's chain, since the values are only pointers that depend on those owners. A
 * picture becomes one colour per pixel, and its mask is then merged in as transparency.
 */
#include "plugins/chart/frame/conversion.h"

#include "base/color.h"
#include "plotwerk/plotwerk.h"
#include "runtime/host_strings.h"
#include "runtime/picture/picture_editor.h"

namespace plotwerk::plugin {
namespace {

/// `convert` receives each element; a string or an object is locked for it.
template <class Element, class Convert>
auto copyElements(HostArray<Element>* array, Convert convert) {
    // The host gives an upper bound, so -1 means no elements; max keeps anything lower from
    // becoming a huge size. The decltype finds the result's element type without calling convert.
    std::vector<decltype(convert(Element{}))> values(std::max(REALGetArrayUBound(array) + 1, 0));
    for (int i = 0; i < countOf(values); ++i) {
        Element element{};
        REALGetArrayValue(array, i, &element);
        values[i] = convert(element);
    }
    return values;
}

// Reads the date's parts by property name, in the order in which CChart_chartTime takes them; a
// part that cannot be read makes the whole result 0.
double chartTimeOf(REALdateStruct* date) {
    int fields[6] = {};
    int* field = fields;
    for (const char* name : {"Year", "Month", "Day", "Hour", "Minute", "Second"}) {
        const std::optional<int> value = getIntProperty(date, name);
        if (!value) return 0;
        *field++ = *value;
    }
    return CChart_chartTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

/// The colour of a pixel in a row of the reader's picture.
uint32_t rgbAt(const uint8_t* row, int x, const PixelLayout& layout) {
    const uint8_t* const pixel = row + x * layout.size;
    return packColor(0, pixel[layout.red], pixel[layout.green], pixel[layout.blue]);
}

/// Where the mask is smaller than the picture, the picture stays opaque.
void applyMask(RBIntArray& picture, PictureReader& mask) {
    const PixelLayout layout = layoutOf(mask.format());
    for (int y = 0; y < std::min(picture.height, mask.height()); ++y) {
        const uint8_t* const row = mask.GetRow(y);
        for (int x = 0; x < std::min(picture.width, mask.width()); ++x) {
            // Only the green channel is read, which is enough for a grey mask.
            const uint32_t transparency = greenOf(rgbAt(row, x, layout));
            int& color = picture.values[y * picture.width + x];
            // The top byte holds transparency, not opacity: 0 leaves the colour as it is, 0x80
            // puts 0x80 in the top byte, and 0xFF replaces the colour by kTransparent.
            color = transparency == 0xFF ? kTransparent : color | toColor(transparency << 24);
        }
    }
}

template <class Element>
HostArray<Element>* filledWith(HostArray<Element>* array, ArrayView<Element> values) {
    for (int i = 0; i < values.size(); ++i) REALSetArrayValue(array, i, values[i]);
    return array;
}

}  // namespace

RBText CopyText(REALstringStruct* string) {
    auto source = std::make_unique<rbText>(string);
    // The pointer is taken before source is moved from. Moving a unique_ptr leaves the rbText
    // itself where it is, so the move does not disturb the text.
    const char* const text = source->GetUTF8();
    return {std::move(source), text};
}

RBText CopyTextNil(REALstringStruct* string) {
    RBText copy = CopyText(string);
    copy.text = copy.source->GetUTF8Nil();
    return copy;
}

RBDoubleArray CopyDoubleArray(_REALarrayDouble* array) {
    return copyElements(array, [](double value) { return value; });
}

RBDoubleArray CopyDateArray(_REALarrayDate* array) {
    return copyElements(array, [](REALdateStruct* date) { return chartTimeOf(Locked<REALdateStruct>(date).get()); });
}

RBIntArray CopyIntArray(_REALarrayInteger* array) {
    return {copyElements(array, [](int value) { return value; })};
}

RBIntArray CopyIntArray(REALpictureStruct* picture) {
    if (!picture) return {};
    const Locked<REALpictureStruct> mask(theHost.getPictureMask(picture, false));
    PictureReader reader;
    PictureReader maskReader;
    // A mask that exists but cannot be read empties the result, rather than leaving the picture
    // opaque.
    if (!reader.GetPictureReader(picture) || (mask && !maskReader.GetPictureReader(mask.get()))) return {};

    RBIntArray pixels{{}, reader.height(), reader.width()};
    pixels.values.reserve(static_cast<std::size_t>(pixels.width) * pixels.height);
    const PixelLayout layout = layoutOf(reader.format());
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* const row = reader.GetRow(y);
        for (int x = 0; x < pixels.width; ++x) pixels.values.push_back(toColor(rgbAt(row, x, layout)));
    }
    if (mask) applyMask(pixels, maskReader);
    return pixels;
}

RBStringArray CopyStringArray(_REALarrayString* array) {
    RBStringArray texts;
    texts.values = copyElements(array, [&](REALstringStruct* string) {
        return AddTextChain(texts.sources, Locked<REALstringStruct>(string).get()).GetUTF8();
    });
    return texts;
}

RBPathArray CopyPathArray(_REALarrayFolderitem* array) {
    RBPathArray paths;
    paths.values = copyElements(array, [&](REALfolderItemStruct* item) {
        return AddPathChain(paths.sources, Locked<REALfolderItemStruct>(item).get()).GetUnixPath();
    });
    return paths;
}

_REALarrayDouble* newHostArray(DoubleArray values) {
    // The host takes an upper bound, so an empty view asks for -1.
    return filledWith(REALCreateArrayDouble(values.size() - 1), values);
}

_REALarrayInteger* newHostArray(IntArray values) {
    return filledWith(REALCreateArrayInteger(values.size() - 1), values);
}

REALstringStruct* newHostText(const char* utf8) { return CString2RBmax(utf8, kEncodingUTF8); }

REALstringStruct* newHostBytes(MemBlock bytes) { return REALBuildUnicodeString(bytes.data, bytes.len, kEncodingNone); }

}  // namespace plotwerk::plugin
