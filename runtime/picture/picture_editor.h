#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/host.h"
#include "runtime/picture/pictures.h"
#include "runtime/picture/pixel_format.h"

namespace plotwerk {

struct CairoSurface;
struct GdkPixbuf;

/// Rows of pixels of a host picture, whether a cairo surface, a GDK drawable or a row table holds them. Opening gives
/// false on failure and raises nothing. An editor can be opened again and again.
class PictureEditor {
public:
    PictureEditor() = default;
    virtual ~PictureEditor() { clear(); }

    /// With `cloneAllowed`, a picture whose storage is out of reach is read from a copy.
    bool GetPictureEditor(REALpictureStruct* picture, bool cloneAllowed, bool writeBack);
    /// Opens for changing in place; false when only a copy of the pixels can be had.
    bool GetPictureEditor(REALpictureStruct* picture);

    int width() const { return rows_.width; }
    int height() const { return rows_.height; }
    int stride() const { return rows_.stride; }
    PixelFormat format() const { return rows_.format; }
    int bytesPerPixel() const { return GetBytesPerPixel(format()); }
    bool hasAlphaChannel() const { return hasAlphaChannel_; }

    /// Makes a row current and gives its address; outside the picture that is the first row's.
    uint8_t* GetRow(int y);
    uint8_t* AddPixelRow() { return GetRow(currentRow_ + 1); }

    /// Finishes writing, clears the editor and gives the picture, locked for the caller.
    REALpictureStruct* RenderPictureWriter();

    /// Lets go of the picture. What was written to it becomes visible now.
    void clear();

protected:
    /// Opens a buffer of the editor's own, from which `RenderPictureWriter` makes a picture.
    bool openOwnBuffer(int width, int height);

private:
    struct Rows {
        PixelFormat format = kNoPixelFormat;
        int width = 0;
        int height = 0;
        int stride = 0;
        uint8_t* first = nullptr;
        uint8_t** table = nullptr;  ///< Where set, rows need not follow each other in memory.
    };

    struct PixbufRelease {
        void operator()(GdkPixbuf* pixbuf) const;
    };

    bool open(REALpictureStruct* picture, bool cloneAllowed);
    bool tryLock(REALpictureStruct* picture, PictureStorage storage);
    bool viewCairoSurface();
    bool copyGdkDrawable();
    bool viewRowTable();

    Rows rows_;
    int currentRow_ = 0;
    bool hasAlphaChannel_ = false;
    bool writesBack_ = false;
    Locked<REALpictureStruct> picture_;
    DescriptionLock lock_;
    CairoSurface* surface_ = nullptr;
    std::unique_ptr<GdkPixbuf, PixbufRelease> pixbuf_;
    std::vector<uint8_t> ownBuffer_;
};

class PictureReader : public PictureEditor {
public:
    bool GetPictureReader(REALpictureStruct* picture) { return GetPictureEditor(picture, true, false); }
};

/// Fills a picture row by row; `RenderPictureWriter` gives the result. Sides run from 1 to 32767.
class PictureWriter : public PictureEditor {
public:
    bool NewPictureWriter(int width, int height);
    /// Falls back to a picture without an alpha channel.
    bool NewPictureWriter(int width, int height, bool alpha);
    bool NewPictureWriterWithAlphaChannel(int width, int height);

    // With an alpha channel when the model has one.
    bool NewPictureWriter(const PictureEditor& model, int width, int height);
    bool NewPictureWriter(const PictureEditor& model) { return NewPictureWriter(model, model.width(), model.height()); }

    /// Writes into `picture` when that is large enough and can be written, else into a new one.
    bool NewPictureWriter(REALpictureStruct* picture, int width, int height);

    /// Writes packed RGB into a buffer, for hosts whose pictures cannot be written in place.
    bool NewPictureWriterLinux(int width, int height) { return openOwnBuffer(width, height); }

private:
    bool writeInto(REALpictureStruct* picture, int width, int height);
};

}  // namespace plotwerk
