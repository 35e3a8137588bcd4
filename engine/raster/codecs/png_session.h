#pragma once

#include <png.h>

#include <csetjmp>

namespace plotwerk {

/// Owns libpng's structures for one file, keeps libpng quiet and turns its errors into results.
class PngSession {
public:
    enum class Mode { Read, Write };

    explicit PngSession(Mode mode) : mode_(mode) {
        const auto create = mode == Mode::Read ? png_create_read_struct : png_create_write_struct;
        png_ = create(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
        if (!png_) return;
        info_ = png_create_info_struct(png_);
        png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // We limit the area, not the sides.
    }

    ~PngSession() {
        if (mode_ == Mode::Read) {
            png_destroy_read_struct(&png_, &info_, nullptr);
        } else {
            png_destroy_write_struct(&png_, &info_);
        }
    }

    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;

    /// Runs `step(png, info)`; false after a libpng error. An error leaves `step` by longjmp, so it must not hold
    /// objects with destructors.
    template <class Step>
    bool attempt(const Step& step) {
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        step(png_, info_);
        return true;
    }

private:
    static void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void onWarning(png_structp, png_const_charp) {}

    Mode mode_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace plotwerk
