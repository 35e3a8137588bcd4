/*
 * Writes and reads JPEG files through libjpeg, a row of RGB samples at a time. Both directions
 * make their libjpeg calls inside `JpegSession::attempt`, where a library error jumps out and
 * becomes false. `writeJpeg` sends its bytes through `StreamDestination`. `readJpeg` takes them
 * from `memorySource` and makes two attempts on one session, first for the header and then for the
 * pixels. Buffers and bitmaps are created outside the attempts, since a jump would skip their
 * destructors.
 */
#include <array>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE.

#include <jpeglib.h>
// jerror.h depends on the configuration that jpeglib.h reads.
#include <jerror.h>

#include "raster/codecs/bytes.h"
#include "raster/codecs/decoders.h"
#include "raster/codecs/encoders.h"

namespace plotwerk {
namespace {

constexpr int kComponents = 3;

/// Owns libjpeg's compressor or decompressor, keeps it quiet and turns its errors into results.
template <class Codec>
class JpegSession {
public:
    JpegSession() {
        codec_.err = jpeg_std_error(&errors_);
        // libjpeg expects `error_exit` not to return. `codec->err` points at the base part of
        // `errors_`, so the cast reaches the jump buffer stored beside it.
        errors_.error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<Errors*>(codec->err)->exit, 1); };
        errors_.output_message = [](j_common_ptr) {};
    }
    // Also works when creation failed or never ran: `codec_` starts zeroed, and `jpeg_destroy`
    // releases nothing when there is no memory manager.
    ~JpegSession() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec_)); }

    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    /// Runs `step(codec)`; false after a libjpeg error. An error leaves `step` by longjmp, so it must not hold objects
    /// with destructors.
    template <class Step>
    bool attempt(const Step& step) {
        // Set anew for each attempt, because a jump buffer is valid only while the function that
        // called `setjmp` is still running.
        if (setjmp(errors_.exit)) return false;
        step(codec_);
        return true;
    }

private:
    struct Errors : jpeg_error_mgr {
        std::jmp_buf exit;
    };

    Errors errors_{};
    Codec codec_{};
};

class StreamDestination : public jpeg_destination_mgr {
public:
    explicit StreamDestination(nqv::ostream& out) : jpeg_destination_mgr{}, out_(out) {
        init_destination = [](j_compress_ptr codec) { of(codec).rewind(); };
        empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            // libjpeg wants the whole buffer written here, whatever `free_in_buffer` says.
            of(codec).send(kBufferSize);
            return TRUE;
        };
        // At the end only the filled part goes out: with 8000 bytes free, 192 are sent.
        term_destination = [](j_compress_ptr codec) { of(codec).send(kBufferSize - codec->dest->free_in_buffer); };
    }

private:
    static constexpr size_t kBufferSize = 8192;

    static StreamDestination& of(j_compress_ptr codec) { return *static_cast<StreamDestination*>(codec->dest); }

    void rewind() {
        next_output_byte = buffer_.data();
        free_in_buffer = kBufferSize;
    }

    void send(size_t count) {
        writeBytes(out_, {buffer_.data(), count});
        rewind();
    }

    nqv::ostream& out_;
    std::array<uint8_t, kBufferSize> buffer_;
};

/// Unlike libjpeg's own memory source, which makes up an ending, this one treats a cut-off file as an error.
jpeg_source_mgr memorySource(std::span<const uint8_t> file) {
    jpeg_source_mgr source{};
    source.next_input_byte = file.data();
    source.bytes_in_buffer = file.size();
    source.init_source = source.term_source = [](j_decompress_ptr) {};
    source.resync_to_restart = jpeg_resync_to_restart;
    source.fill_input_buffer = [](j_decompress_ptr codec) -> boolean {
        // The buffer is the entire file, so a request for more means that it ended early.
        // `ERREXIT` jumps away and the return is not reached.
        ERREXIT(codec, JERR_INPUT_EMPTY);
        return FALSE;
    };
    source.skip_input_data = [](j_decompress_ptr codec, long count) {
        if (count <= 0) return;
        // `ERREXIT` does not come back, so the subtraction below cannot wrap around.
        if (size_t(count) > codec->src->bytes_in_buffer) ERREXIT(codec, JERR_INPUT_EMPTY);
        codec->src->next_input_byte += count;
        codec->src->bytes_in_buffer -= size_t(count);
    };
    return source;
}

void unpackRgbRow(const uint8_t* rgb, std::span<uint32_t> pixels) {
    for (uint32_t& pixel : pixels) {
        pixel = packColor(0, rgb[0], rgb[1], rgb[2]);
        rgb += kComponents;
    }
}

}  // namespace

bool writeJpeg(nqv::ostream& out, const Bitmap& image, int quality, bool progressive) {
    StreamDestination destination(out);
    std::vector<uint8_t> row(size_t(image.width) * kComponents);
    return JpegSession<jpeg_compress_struct>().attempt([&](jpeg_compress_struct& codec) {
        // This clears the struct except for a few fields such as `err`, so the settings have to
        // come after it.
        jpeg_create_compress(&codec);
        codec.dest = &destination;
        codec.image_width = JDIMENSION(image.width);
        codec.image_height = JDIMENSION(image.height);
        codec.input_components = kComponents;
        codec.in_color_space = JCS_RGB;
        // Reads the input colour space and resets quality and scan order, so it belongs between
        // those settings. A negative `quality` keeps the library's default.
        jpeg_set_defaults(&codec);
        if (quality >= 0) jpeg_set_quality(&codec, quality, /*force_baseline=*/TRUE);
        if (progressive) jpeg_simple_progression(&codec);

        jpeg_start_compress(&codec, TRUE);
        JSAMPROW samples = row.data();
        for (int y = 0; y < image.height; ++y) {
            packRgbRow(image.rowSpan(y), samples);
            jpeg_write_scanlines(&codec, &samples, 1);
        }
        jpeg_finish_compress(&codec);
    });
}

std::optional<Bitmap> readJpeg(std::span<const uint8_t> file) {
    jpeg_source_mgr source = memorySource(file);
    JpegSession<jpeg_decompress_struct> session;

    uint32_t width = 0;
    uint32_t height = 0;
    const bool hasHeader = session.attempt([&](jpeg_decompress_struct& codec) {
        jpeg_create_decompress(&codec);
        codec.src = &source;
        jpeg_read_header(&codec, /*require_image=*/TRUE);
        width = codec.image_width;
        height = codec.image_height;
    });
    // The size is checked before any memory for pixels is claimed on the word of the header.
    if (!hasHeader || !isLoadableSize(width, height)) return std::nullopt;

    Bitmap image(width, height);
    std::vector<uint8_t> row(size_t(width) * kComponents);
    const bool hasPixels = session.attempt([&](jpeg_decompress_struct& codec) {
        // `jpeg_read_header` picks an output space of its own, so this must follow it and precede
        // `jpeg_start_decompress`. Greyscale files are expanded to RGB too, so `row` fits them as
        // well.
        codec.out_color_space = JCS_RGB;
        jpeg_start_decompress(&codec);
        JSAMPROW samples = row.data();
        for (int y = 0; y < image.height; ++y) {
            jpeg_read_scanlines(&codec, &samples, 1);
            unpackRgbRow(samples, image.rowSpan(y));
        }
        // Reads on to the end marker, so a file that lacks one is refused even if all its rows
        // were decoded.
        jpeg_finish_decompress(&codec);
    });
    if (!hasPixels) return std::nullopt;
    return image;
}

}  // namespace plotwerk
