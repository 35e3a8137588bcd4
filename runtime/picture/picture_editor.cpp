#include "runtime/picture/picture_editor.h"

#include <cstddef>
#include <new>
#include <stdexcept>

#include "runtime/picture/toolkits.h"

namespace plotwerk {

using LockedPicture = Locked<REALpictureStruct>;

void PictureEditor::PixbufRelease::operator()(GdkPixbuf* pixbuf) const { LoadGTK()->unref(pixbuf); }

bool PictureEditor::GetPictureEditor(REALpictureStruct* picture, bool cloneAllowed, bool writeBack) {
    const LockedPicture keptWhileClearing = locked(picture);
    clear();
    if (!picture) return false;
    if (theHost.runMode == RunMode::kUnknown) CheckApplication();

    if (!open(picture, cloneAllowed && !writeBack)) {
        clear();
        return false;
    }
    writesBack_ = writeBack;
    return true;
}

bool PictureEditor::GetPictureEditor(REALpictureStruct* picture) {
    return GetPictureEditor(picture, false, true) && format() != kPackedRGB;
}

uint8_t* PictureEditor::GetRow(int y) {
    currentRow_ = y;
    if (y < 0 || y >= rows_.height) return rows_.first;
    return rows_.table ? rows_.table[y] : rows_.first + std::ptrdiff_t{y} * rows_.stride;
}

REALpictureStruct* PictureEditor::RenderPictureWriter() {
    LockedPicture result = locked(picture_.get());
    if (result) {
        writesBack_ = true;
    } else if (!ownBuffer_.empty()) {
        result.reset(theHost.buildPictureFromBuffer(width(), height(), kPixelTypeRGB24, ownBuffer_.data(), stride()));
    }
    clear();
    return result.release();
}

void PictureEditor::clear() {
    // The surface is only certain to exist while the description is locked.
    if (writesBack_ && surface_) LoadCairo()->markDirty(surface_);
    surface_ = nullptr;
    pixbuf_.reset();
    lock_ = {};
    if (writesBack_) theHost.clearPictureCache(picture_.get());
    picture_.reset();
    ownBuffer_ = {};
    rows_ = {};
    currentRow_ = 0;
    hasAlphaChannel_ = writesBack_ = false;
}

bool PictureEditor::openOwnBuffer(int width, int height) try {
    clear();
    if (!isValidPictureSize(width, height)) return false;
    const int stride = width * GetBytesPerPixel(kPackedRGB);
    ownBuffer_.resize(static_cast<std::size_t>(stride) * (height + 1));
    rows_ = {kPackedRGB, width, height, stride, ownBuffer_.data()};
    return true;
} catch (const std::bad_alloc&) {
    return false;
} catch (const std::length_error&) {
    return false;
}

/// The first kind of storage that the host grants decides.
bool PictureEditor::open(REALpictureStruct* picture, bool cloneAllowed) {
    picture_ = locked(picture);
    hasAlphaChannel_ = PictureHasAlphaChannel(picture);

    if (theHost.runMode != RunMode::kConsole) {
        if (tryLock(picture, PictureStorage::kCairoContext)) return viewCairoSurface();
        if (!hasAlphaChannel_) {
            if (tryLock(picture, PictureStorage::kGdkDrawable)) return copyGdkDrawable();
            if (const LockedPicture clone{cloneAllowed ? ClonePicture(picture) : nullptr}) {
                return open(clone.get(), false);
            }
        }
    }
    return theHost.runMode != RunMode::kDesktop && tryLock(picture, PictureStorage::kRowTable) && viewRowTable();
}

/// A granted lock also tells what kind of program this is.
bool PictureEditor::tryLock(REALpictureStruct* picture, PictureStorage storage) {
    lock_ = DescriptionLock(picture, storage);
    if (!lock_.isGranted()) return false;
    theHost.runMode = storage == PictureStorage::kRowTable ? RunMode::kConsole : RunMode::kDesktop;
    return true;
}

bool PictureEditor::viewCairoSurface() {
    auto* const context = lock_.handle<CairoContext>();
    const CairoFunctions* const cairo = context ? LoadCairo() : nullptr;
    surface_ = cairo ? cairo->getTarget(context) : nullptr;
    if (!surface_) return false;

    rows_ = {hasAlphaChannel_ ? kCairoARGB : kCairoXRGB, cairo->getWidth(surface_), cairo->getHeight(surface_),
             cairo->getStride(surface_), cairo->getData(surface_)};
    return rows_.first && rows_.width > 0 && rows_.height > 0 && rows_.stride > 0;
}

bool PictureEditor::copyGdkDrawable() {
    auto* const drawable = lock_.handle<GdkDrawable>();
    const GtkFunctions* const gtk = drawable ? LoadGTK() : nullptr;
    if (!gtk) return false;

    const int width = static_cast<int>(lock_.description().width);
    const int height = static_cast<int>(lock_.description().height);
    pixbuf_.reset(gtk->getFromDrawable(nullptr, drawable, nullptr, 0, 0, 0, 0, width, height));
    if (!pixbuf_) return false;
    rows_ = {kPackedRGB, width, height, gtk->getRowStride(pixbuf_.get()), gtk->getPixels(pixbuf_.get())};
    return rows_.first != nullptr;
}

bool PictureEditor::viewRowTable() {
    uint8_t** const table = lock_.rowTable();
    const int width = static_cast<int>(lock_.description().width);
    const int height = static_cast<int>(lock_.description().height);
    if (!table || width < 1 || height < 1) return false;
    rows_ = {kRowTableBGRX, width, height, width * GetBytesPerPixel(kRowTableBGRX), table[0], table};
    return true;
}

bool PictureWriter::NewPictureWriter(int width, int height) {
    return writeInto(LockedPicture(NewPicture(width, height)).get(), width, height);
}

bool PictureWriter::NewPictureWriter(int width, int height, bool alpha) {
    return (alpha && NewPictureWriterWithAlphaChannel(width, height)) || NewPictureWriter(width, height);
}

bool PictureWriter::NewPictureWriterWithAlphaChannel(int width, int height) {
    const LockedPicture picture(isValidPictureSize(width, height) ? NewPictureWithAlphaChannel(width, height)
                                                                  : nullptr);
    return GetPictureEditor(picture.get(), false, true);
}

bool PictureWriter::NewPictureWriter(const PictureEditor& model, int width, int height) {
    return NewPictureWriter(width, height, model.hasAlphaChannel());
}

bool PictureWriter::NewPictureWriter(REALpictureStruct* picture, int width, int height) {
    const bool isLargeEnough = GetPictureWidth(picture) >= width && GetPictureHeight(picture) >= height;
    return (isLargeEnough && writeInto(picture, width, height)) || NewPictureWriter(width, height);
}

bool PictureWriter::writeInto(REALpictureStruct* picture, int width, int height) {
    if (!GetPictureEditor(picture, false, true)) return false;
    return format() != kPackedRGB || openOwnBuffer(width, height);  // A packed copy would never reach the picture.
}

}  // namespace plotwerk
