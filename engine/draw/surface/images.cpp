// Finding and loading image files, merging surfaces, and the images and shapes that mark-up refers to.
#include <algorithm>
#include <optional>
#include <string_view>

#include "base/alignment.h"
#include "base/file.h"
#include "base/strings.h"
#include "draw/surface/draw_area_impl.h"
#include "draw/surface/file_format.h"

namespace plotwerk {
namespace {

// This is 8192 doubled 14 times, so the last buffer in readImageFile has exactly this size.
constexpr std::size_t kFileSizeLimit = 128 << 20;
constexpr int64_t kMaxImagePixels = 125'000'000;

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

/// Removes the first folder from a search path. ":" separates only once no ";" is left, so drive letters survive.
std::string_view takeFolder(std::string_view& searchPath) {
    std::size_t end = searchPath.find(';');
    if (end == std::string_view::npos) end = searchPath.find(':');
    // Without any separator `end` is npos, and the rest of the path is the folder.
    const std::string_view folder = searchPath.substr(0, end);
    // Also drops the separator. The last folder has none behind it, which the minimum allows for.
    searchPath.remove_prefix(std::min(folder.size() + 1, searchPath.size()));
    return folder;
}

/// All bytes of a file; none when it reaches the size limit.
std::vector<char> readImageFile(std::FILE* file) {
    std::vector<char> bytes;
    // Each round doubles the buffer and fills the new part. A file of exactly 8192 bytes fills the
    // first buffer, so it takes a second round, which reads nothing, to find the end.
    for (std::size_t capacity = 8192; capacity <= kFileSizeLimit; capacity *= 2) {
        const std::size_t filled = bytes.size();
        bytes.resize(capacity);
        bytes.resize(filled + std::fread(bytes.data() + filled, 1, capacity - filled, file));
        if (bytes.size() < capacity) return bytes;
    }
    // Even the largest buffer was filled, so the file has at least the limit's size.
    return {};
}

// Checks the content against the wanted type and bounds the size before anything is decoded. The
// product is taken in 64 bits, as two large sides would overflow an int. 12500 by 10000 pixels
// just pass.
bool hasAcceptableHeader(MemBlock image, ImageType type) {
    const auto [width, height] = DrawArea::getImageSize(image);
    return DrawArea::getImageType(image) == type && width >= 1 && height >= 1 &&
           int64_t{width} * height <= kMaxImagePixels;
}

// The anchor is the point of the target on which the aligned point of the image falls. An image
// 101 wide, aligned right at x = 200, starts at 100 and has its last column on 200.
void recordMerge(const DrawArea& target, const DrawArea& source, Point anchor, int alignment, Size size,
                 int transparency) {
    const int left = clampToInt(int64_t{anchor.x} - DrawArea::alignX(size.width, alignment));
    const int top = clampToInt(int64_t{anchor.y} - DrawArea::alignY(size.height, alignment));
    DrawAreaImpl::recorderOf(target)->mergeWithScaling(DrawAreaImpl::recorderOf(source), left, top, size.width,
                                                       size.height, transparency);
}

}  // namespace

void DrawAreaImpl::setSearchPath(const char* path) { searchPath_ = orEmpty(path); }

// An empty path is reported as null, the same as one never set.
const char* DrawAreaImpl::getSearchPath() const { return searchPath_.empty() ? nullptr : searchPath_.c_str(); }

// Tries the folders in their order, and the name by itself last. The caller has to close the file.
std::FILE* DrawAreaImpl::openFile(const char* fileName, const char* mode) const {
    if (!fileName) return nullptr;
    while (isSpaceOrTab(*fileName)) ++fileName;
    // A name that starts with a separator is not looked up in the folders. The view is shortened
    // folder by folder while the stored path stays whole.
    std::string_view folders = isPathSeparator(*fileName) ? std::string_view() : searchPath_;
    while (!folders.empty()) {
        std::string path(takeFolder(folders));
        // Doubled separators give empty folders. Appending "/" to one would search the root
        // folder.
        if (path.empty()) continue;
        if (!isPathSeparator(path.back())) path += '/';
        if (std::FILE* file = nqv::fopenUTF8((path + fileName).c_str(), mode)) return file;
    }
    return nqv::fopenUTF8(fileName, mode);
}

// The name only selects the loader. Names with other endings are tried as GIF, and loadImage
// rejects them unless their content is GIF too.
bool DrawAreaImpl::load(const char* fileName) {
    switch (fileFormatOf(fileName)) {
        case FileFormat::kJpeg: return loadJPG(fileName);
        case FileFormat::kPng: return loadPNG(fileName);
        case FileFormat::kWbmp: return loadWMP(fileName);
        default: return loadGIF(fileName);
    }
}

bool DrawAreaImpl::loadGIF(const char* fileName) { return loadImage(fileName, kGifImage); }

bool DrawAreaImpl::loadPNG(const char* fileName) { return loadImage(fileName, kPngImage); }

bool DrawAreaImpl::loadJPG(const char* fileName) { return loadImage(fileName, kJpegImage); }

// Loading this format is not supported, so load() returns false for its endings.
bool DrawAreaImpl::loadWMP(const char* /*fileName*/) { return false; }

bool DrawAreaImpl::loadImage(const char* fileName, ImageType type) {
    const File file(openFile(fileName, "rb"));
    if (!file) return false;
    const std::vector<char> bytes = readImageFile(file.get());
    // An unreadable or oversized file arrives here as no bytes, which have no known type and fail
    // as well.
    if (!hasAcceptableHeader(bytes, type)) return false;
    // The list keeps the image encoded, for the writers; but only decoding tells whether it is sound, and its size.
    const std::optional<Size> size = getRawBMP()->prepareImage(bytes, type);
    if (!size) return false;
    // Reached only when header and decoder have both accepted the image, so a rejected file adds
    // nothing to the list. The size recorded is the decoder's, not the header's.
    recorder_->loadStream(bytes, type, size->width, size->height);
    adoptSize(size->width, size->height);
    return true;
}

DrawArea* DrawAreaImpl::loadDrawArea(const char* fileName) {
    // The size is a placeholder, as a successful load adopts that of the image. On failure the new
    // area is freed here; otherwise the caller gets it.
    Owned<DrawArea> image(createSubDrawArea(1, 1));
    return image->load(fileName) ? image.release() : nullptr;
}

void DrawAreaImpl::merge(const DrawArea* source, int x, int y, int alignment, int transparency) {
    if (!source || transparency >= kInvisible) return;
    recordMerge(*this, *source, {x, y}, alignment, {source->getWidth(), source->getHeight()}, transparency);
}

void DrawAreaImpl::tile(const DrawArea* source, int transparency) {
    tileFrom(source, 0, 0, size_.width, size_.height, transparency);
}

void DrawAreaImpl::tileFrom(const DrawArea* source, int x, int y, int width, int height, int transparency) {
    if (!source || source->isEmpty() || transparency >= kInvisible) return;
    const TileGrid grid{{x, y}, {source->getWidth(), source->getHeight()}, {width, height}, transparency};
    // A grid without tiles is not recorded.
    if (grid.count() > 0) recorder_->mergeTiles(recorderOf(*source), grid);
}

void DrawAreaImpl::clone(DrawArea* target, int x, int y, int alignment, int width, int height, int /*filter*/,
                         double /*blur*/) {
    if (!target) return;
    // -1 keeps this area's own size in that direction. Other values below 1 become 1.
    const Size size{width == -1 ? size_.width : std::max(width, 1), height == -1 ? size_.height : std::max(height, 1)};
    recordMerge(*target, *this, {x, y}, alignment, size, 0);
}

void DrawAreaImpl::mergeBitMap(IntArray pixels, int width, int x, int y) {
    // Requires at least one full row of pixels.
    if (width >= 1 && pixels.size() >= width) recorder_->mergeBitMap(pixels, width, x, y);
}

void DrawAreaImpl::addNamedDrawArea(const char* name, DrawArea* image) {
    // Takes ownership of the image, but only when both arguments are given.
    if (name && image) namedImages_.emplace(name, Owned<DrawArea>(image));
}

const DrawArea* DrawAreaImpl::getNamedDrawArea(const char* name) const {
    if (!name) return nullptr;
    // This is the first entry not ordered before the name, which may belong to another name, so
    // the key is compared as well.
    const auto first = namedImages_.lower_bound(name);
    return first != namedImages_.end() && first->first == name ? first->second.get() : nullptr;
}

int DrawAreaImpl::addShape(Shape* shape) {
    shapes_.emplace_back(shape);
    // The index of the new shape is its position, so shapes must not be removed or reordered while
    // indices are in use.
    return countOf(shapes_) - 1;
}

// Looks in the root's list, so an index means the same shape from each area under that root.
Shape* DrawAreaImpl::getShape(int index) const {
    return hasIndex(root_.shapes_, index) ? root_.shapes_[index].get() : nullptr;
}

// The distance from the left edge to the aligned column: for a width of 101 it is 100 at the
// right, 50 in the centre and 0 at the left. alignY does the same for rows.
int DrawArea::alignX(int width, int alignment) {
    if (isInRightColumn(alignment)) return clampToInt(int64_t{width} - 1);
    return isInCenterColumn(alignment) ? width / 2 : 0;
}

int DrawArea::alignY(int height, int alignment) {
    if (isInBottomRow(alignment)) return clampToInt(int64_t{height} - 1);
    return isInMiddleRow(alignment) ? height / 2 : 0;
}

}  // namespace plotwerk
