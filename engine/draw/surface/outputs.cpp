// Turning the picture into files and blocks of bytes.
#include <ctime>
#include <new>

#include "base/compression.h"
#include "draw/surface/draw_area_impl.h"
#include "draw/surface/file_format.h"
#include "draw/surface/mem_cache.h"

namespace plotwerk {
namespace {

// Used when out() chooses the format by name, as that call has no quality.
constexpr int kDefaultJpegQuality = 80;
constexpr int kGzipLevel = 6;

/// Values of the transparent colour that are no colour.
constexpr int kAlwaysAlpha = -1;
constexpr int kAlphaWithBackground = -2;

template <class Encode>
bool outToFile(const char* fileName, Encode encode) {
    // Opening for writing empties an existing file before anything is encoded, so a failed output
    // does not leave the old content.
    nqv::ofstream stream(nqv::fopenUTF8(fileName, "wb"));
    // Closing is part of the result, because buffered bytes may fail to be written only then.
    return !stream.failed() && encode(stream) && stream.close();
}

}  // namespace

void DrawAreaImpl::setPaletteMode(int mode) { settings_.paletteMode = mode; }

void DrawAreaImpl::setDitherMethod(int method) { settings_.ditherMethod = method; }

void DrawAreaImpl::setTransparentColor(int color) {
    // The two special values must bypass the colour conversion, or they would be taken for
    // colours.
    settings_.transparentColor = color == kAlwaysAlpha || color == kAlphaWithBackground ? color : getARGBColor(color);
}

void DrawAreaImpl::setAntiAlias(bool shapeAntiAlias, int textMode) {
    settings_.shapeAntiAlias = shapeAntiAlias;
    settings_.textAntiAlias = textMode;
}

void DrawAreaImpl::setInterlace(bool interlace) { settings_.interlace = interlace; }

void DrawAreaImpl::setOutputOptions(const char* options) { recorder_->setOutputOptions(options); }

// The display list is recorded in any case, so there is nothing to switch on, and the query below
// is constantly true.
void DrawAreaImpl::enableVectorOutput() {}

bool DrawAreaImpl::isVectorOutputEnabled() const { return true; }

// ---- Streams ----

DrawAreaImpl::Encoder DrawAreaImpl::rasterEncoder(bool (DrawBMP::*format)(nqv::ostream&)) {
    // The raster is fetched when the encoder runs, not when it is made. The encoder holds `this`,
    // so it must not outlive the area.
    return [this, format](nqv::ostream& stream) { return (getBMP()->*format)(stream); };
}

DrawAreaImpl::Encoder DrawAreaImpl::jpegEncoder(int quality) {
    return [this, quality](nqv::ostream& stream) { return getBMP()->outJPG(stream, quality); };
}

/// Replays the display list onto a writer; or, with the option "bitmap", a list that holds nothing but the pixels.
bool DrawAreaImpl::writeVector(nqv::ostream& stream, bool (MetaDraw::*format)(nqv::ostream&)) {
    if (!recorder_->getOutputOption("bitmap")) return (*recorder_.*format)(stream);
    DrawBMP* raster = getBMP();
    const Owned<MetaDraw> picture(MetaDraw::create(this));
    // The transparent background adds nothing of its own behind the pixels.
    picture->setSize(raster->getWidth(), raster->getHeight(), kTransparent);
    picture->mergeBitMap(raster->getPixels(), raster->getWidth(), 0, 0);
    // The temporary list has no options itself, so the writer reads those of the real one. This
    // has to come before the format call.
    picture->setOptionSource(recorder_.get());
    return (*picture.*format)(stream);
}

bool DrawAreaImpl::outSVGStream(nqv::ostream& stream, const char* options) {
    // Null keeps the options set earlier with setOutputOptions.
    if (options) setOutputOptions(options);
    // Read before writing, as it decides where the writer's text goes.
    const bool compress = recorder_->getOutputOption("compress") != nullptr;
    nqv::ostrstream plain;
    // Compression needs the whole text at once, so it is collected in `plain` first. Without
    // compression `plain` stays unused and cannot have failed.
    const bool written = writeVector(compress ? plain : stream, &MetaDraw::outSVG) && !plain.failed();
    if (written && compress) {
        const std::string packed = nqv::gzipCompress(plain.view(), kGzipLevel);
        // If packing yields nothing, the plain text is written instead.
        stream << (packed.empty() ? plain.view() : packed);
    }
    // Options hold for one output only and are reset whether or not it succeeded. The PDF and AGF
    // writers do the same.
    setOutputOptions(nullptr);
    return written;
}

bool DrawAreaImpl::outPDFStream(nqv::ostream& stream) {
    const bool written = writeVector(stream, &MetaDraw::outPDF);
    setOutputOptions(nullptr);
    return written;
}

bool DrawAreaImpl::outAGFStream(nqv::ostream& stream) {
    recorder_->outAGF(stream);
    setOutputOptions(nullptr);
    // The writer reports no result. A failed stream is noticed by the callers, through close() for
    // a file and failed() for memory.
    return true;
}

bool DrawArea::encodePNG(nqv::ostream& out, const int* pixels, int width, int height) {
    return DrawBMP::encodePNG(out, pixels, width, height);
}

// ---- Files ----

bool DrawAreaImpl::out(const char* fileName) {
    switch (fileFormatOf(fileName)) {
        case FileFormat::kGif: return outGIF(fileName);
        case FileFormat::kJpeg: return outJPG(fileName, kDefaultJpegQuality);
        case FileFormat::kWbmp: return outWMP(fileName);
        case FileFormat::kBmp: return outBMP(fileName);
        // Null leaves earlier options in force, while the next case sets "compress" itself.
        case FileFormat::kSvg: return outSVG(fileName, nullptr);
        case FileFormat::kCompressedSvg: return outSVG(fileName, "compress");
        case FileFormat::kTextDump: return outAGF(fileName);
        case FileFormat::kPdf: return outPDF(fileName);
        // Unknown endings, and a name without one, produce a PNG.
        default: return outPNG(fileName);
    }
}

bool DrawAreaImpl::outGIF(const char* fileName) { return outToFile(fileName, rasterEncoder(&DrawBMP::outGIF)); }

bool DrawAreaImpl::outPNG(const char* fileName) { return outToFile(fileName, rasterEncoder(&DrawBMP::outPNG)); }

bool DrawAreaImpl::outJPG(const char* fileName, int quality) { return outToFile(fileName, jpegEncoder(quality)); }

bool DrawAreaImpl::outWMP(const char* fileName) { return outToFile(fileName, rasterEncoder(&DrawBMP::outWMP)); }

bool DrawAreaImpl::outBMP(const char* fileName) { return outToFile(fileName, rasterEncoder(&DrawBMP::outBMP)); }

bool DrawAreaImpl::outSVG(const char* fileName, const char* options) {
    // Capturing by reference is enough, as outToFile runs the encoder before it returns.
    return outToFile(fileName, [&](nqv::ostream& stream) { return outSVGStream(stream, options); });
}

bool DrawAreaImpl::outPDF(const char* fileName) {
    return outToFile(fileName, std::bind_front(&DrawAreaImpl::outPDFStream, this));
}

bool DrawAreaImpl::outAGF(const char* fileName) {
    return outToFile(fileName, std::bind_front(&DrawAreaImpl::outAGFStream, this));
}

// ---- Memory ----

MemBlock DrawAreaImpl::outToMemory(const Encoder& encode) {
    // All outputs to memory share this one buffer. A block returned earlier must be used or copied
    // before the next such call.
    output_.clear();
    try {
        // The encoder's result alone is not enough: the stream may have failed while the encoder
        // reported success.
        if (encode(output_) && !output_.failed()) return output_.block();
    } catch (const std::bad_alloc&) {
        // A picture too large for memory fails like any other, so that out-parameters are still written.
    }
    output_.clear();  // Half an image must not reach the cache.
    return {};
}

MemBlock DrawAreaImpl::outGIF() { return outToMemory(rasterEncoder(&DrawBMP::outGIF)); }

MemBlock DrawAreaImpl::outPNG() { return outToMemory(rasterEncoder(&DrawBMP::outPNG)); }

MemBlock DrawAreaImpl::outJPG(int quality) { return outToMemory(jpegEncoder(quality)); }

MemBlock DrawAreaImpl::outWMP() { return outToMemory(rasterEncoder(&DrawBMP::outWMP)); }

MemBlock DrawAreaImpl::outBMP() { return outToMemory(rasterEncoder(&DrawBMP::outBMP)); }

MemBlock DrawAreaImpl::outQTIMG2() { return outToMemory(rasterEncoder(&DrawBMP::outQTIMG)); }

MemBlock DrawAreaImpl::outSVG() { return outSVG2(nullptr); }

MemBlock DrawAreaImpl::outSVG2(const char* options) {
    // Goes through the same stream function as the file output, so options and compression behave
    // alike in both.
    return outToMemory([&](nqv::ostream& stream) { return outSVGStream(stream, options); });
}

MemBlock DrawAreaImpl::outPDF2() { return outToMemory(std::bind_front(&DrawAreaImpl::outPDFStream, this)); }

MemBlock DrawAreaImpl::outAGF2() { return outToMemory(std::bind_front(&DrawAreaImpl::outAGFStream, this)); }

// This and the similar methods below receive a failed output as an empty block and leave it to
// handOut to report it.
bool DrawAreaImpl::outGIF2(const char** data, int* length) { return handOut(outGIF(), data, length); }

bool DrawAreaImpl::outPNG2(const char** data, int* length) { return handOut(outPNG(), data, length); }

bool DrawAreaImpl::outJPG2(const char** data, int* length, int quality) {
    return handOut(outJPG(quality), data, length);
}

bool DrawAreaImpl::outWMP2(const char** data, int* length) { return handOut(outWMP(), data, length); }

bool DrawAreaImpl::outBMP2(const char** data, int* length) { return handOut(outBMP(), data, length); }

// ---- Cache ----

bool DrawAreaImpl::cacheOutput(const char* name) {
    // Stores the result of the latest output to memory, so one of those calls has to come first;
    // file outputs use a stream of their own. The bytes move into the cache, already locked once,
    // and that lock needs a deRefCache too.
    return MemCache::instance().putAndLockBlock(name, output_, std::time(nullptr));
}

// Each block obtained here stays locked until a matching deRefCache, and its bytes must not be
// used after that.
MemBlock DrawArea::getCache(const char* name) { return MemCache::instance().getAndLockBlock(name); }

void DrawArea::deRefCache(const char* name, int seconds) {
    // The lifetime counts from this call, and the sum is made in 64 bits. The cache keeps the
    // later of the old and the new expiry, so a shorter time does not cut an earlier promise.
    MemCache::instance().unlockBlock(name, int64_t{std::time(nullptr)} + seconds);
}

const char* DrawArea::listCache() {
    // Keeps the returned text alive until the same thread calls this again; other threads have
    // their own copy.
    thread_local std::string listing;
    listing = MemCache::instance().listCache();
    return listing.c_str();
}

}  // namespace plotwerk
