#include "runtime/picture/pictures.h"

#include <cstring>

#include "runtime/picture/pixel_format.h"

namespace plotwerk {
namespace {

using LockedPicture = Locked<REALpictureStruct>;

constexpr int kPictureDepth = 32;

void drawCorner(REALpictureStruct* destination, REALpictureStruct* source, int width, int height) {
    const PictureArea corner{0, 0, width, height};
    GraphicsDrawPicture(destination, source, corner, corner);
}

bool copyRows(REALpictureStruct* destination, REALpictureStruct* source) {
    const DescriptionLock to(destination, PictureStorage::kRowTable);
    const DescriptionLock from(source, PictureStorage::kRowTable);
    const REALpictureDescription& size = to.description();
    if (!to.rowTable() || !from.rowTable()) return false;
    if (size.width != from.description().width || size.height != from.description().height) return false;

    for (Slot y = 0; y < size.height; ++y) {
        std::memmove(to.rowTable()[y], from.rowTable()[y], size.width * GetBytesPerPixel(kRowTableBGRX));
    }
    return true;
}

}  // namespace

REALpictureStruct* NewPicture(int width, int height, bool alpha) {
    if (!isValidPictureSize(width, height)) return nullptr;
    REALpictureStruct* const picture = alpha ? NewPictureWithAlphaChannel(width, height) : nullptr;
    return picture ? picture : theHost.newPicture(width, height, kPictureDepth);
}

REALpictureStruct* NewPictureWithAlphaChannel(int width, int height) {
    if (width < 1 || height < 1 || theHost.version < since::kAlphaPictures) return nullptr;
    LockedPicture picture(static_cast<REALpictureStruct*>(theHost.newInstance("Picture")));
    const auto construct = loadMethod(picture.get(), kAlphaPictureConstructor);
    if (!construct) return nullptr;
    construct(picture.get(), width, height);
    return picture.release();
}

REALpictureStruct* ClonePicture(REALpictureStruct* picture, int width, int height) {
    if (!picture || width < 1 || height < 1) return nullptr;
    REALpictureStruct* const clone = theHost.newPicture(width, height, kPictureDepth);
    drawCorner(clone, picture, width, height);
    return clone;
}

REALpictureStruct* ClonePicture(REALpictureStruct* picture) {
    return ClonePicture(picture, GetPictureWidth(picture), GetPictureHeight(picture));
}

REALpictureStruct* ClonePictureWithMask(REALpictureStruct* picture, int width, int height) {
    REALpictureStruct* const clone = ClonePicture(picture, width, height);
    if (!clone) return nullptr;
    if (const LockedPicture mask{theHost.getPictureMask(picture, false)}) {
        drawCorner(LockedPicture(theHost.getPictureMask(clone, true)).get(), mask.get(), width, height);
    }
    return clone;
}

REALpictureStruct* ClonePictureWithMask(REALpictureStruct* picture) {
    return ClonePictureWithMask(picture, GetPictureWidth(picture), GetPictureHeight(picture));
}

REALpictureStruct* ConvertToPictureWithMask(REALpictureStruct* picture, int width, int height) {
    REALpictureStruct* const clone = ClonePicture(picture, width, height);
    if (clone) AssignMask(clone, LockedPicture(CopyMask(picture)).get());
    return clone;
}

REALpictureStruct* CopyMask(REALpictureStruct* picture) {
    const auto copyMask = loadMethod(picture, kCopyMask);
    return copyMask ? copyMask(picture) : nullptr;
}

bool AssignMask(REALpictureStruct* picture, REALpictureStruct* mask) {
    const auto assignMask = mask ? loadMethod(picture, kAssignMask) : nullptr;
    if (assignMask) assignMask(picture, mask);
    return assignMask != nullptr;
}

bool PictureHasAlphaChannel(REALpictureStruct* picture) {
    HostBool hasAlpha = false;
    return picture && theHost.getBoolProperty(picture, "HasAlphaChannel", &hasAlpha) && hasAlpha;
}

int GetPictureWidth(REALpictureStruct* picture) { return getIntProperty(picture, "Width").value_or(0); }

int GetPictureHeight(REALpictureStruct* picture) { return getIntProperty(picture, "Height").value_or(0); }

int GetPictureLockCount(REALpictureStruct* picture) {
    return picture ? static_cast<int>(reinterpret_cast<const Slot*>(picture)[kObjectLockCountSlot]) : 0;
}

bool GraphicsDrawPicture(REALgraphicsStruct* graphics, REALpictureStruct* destination, REALpictureStruct* source,
                         PictureArea to, PictureArea from) {
    if (!graphics || !source) return false;
    if (const auto draw = loadMethod(graphics, kDrawPicture)) {
        draw(graphics, source, to.x, to.y, to.width, to.height, from.x, from.y, from.width, from.height);
        return true;
    }
    if (to != from || to.x != 0 || to.y != 0 || !copyRows(destination, source)) return false;
    theHost.clearPictureCache(destination);
    return true;
}

bool GraphicsDrawPicture(REALpictureStruct* destination, REALpictureStruct* source, PictureArea to, PictureArea from) {
    const Locked<REALgraphicsStruct> graphics(destination ? theHost.getPictureGraphics(destination) : nullptr);
    return GraphicsDrawPicture(graphics.get(), destination, source, to, from);
}

void REALDrawPicturePrimitive(REALgraphicsStruct* graphics, REALpictureStruct* picture, const REALrect* area) {
    theHost.drawPicturePrimitive(graphics, picture, area, 0);
}

void CheckApplication() {
    if (theHost.getClassRef("Application")) {
        theHost.runMode = RunMode::kDesktop;
    } else if (theHost.getClassRef("WebApplication") || theHost.getClassRef("ConsoleApplication")) {
        theHost.runMode = RunMode::kConsole;
    }
}

bool REALLockPictureDescriptionX(REALpictureStruct* picture, REALpictureDescription* description,
                                 PictureStorage storage) {
    if (!picture) return false;
    if (theHost.lockPicture(picture, description, static_cast<int32_t>(storage))) return true;
    REALUnlockPictureDescriptionAfterFailure(picture);
    return false;
}

void REALUnlockPictureDescriptionAfterFailure(REALpictureStruct* picture) {
    if (theHost.version < since::kSelfUnlockingPictures) theHost.unlockPicture(picture);
}

DescriptionLock::DescriptionLock(REALpictureStruct* picture, PictureStorage storage) {
    if (REALLockPictureDescriptionX(picture, &description_, storage)) picture_.reset(picture);
    if (!isGranted() || description_.type != storage) description_.handle = nullptr;
}

uint8_t** DescriptionLock::rowTable() const {
    const auto* const bitmap = handle<const RowTableBitmap>();
    return bitmap && bitmap->kind == 0 && bitmap->pixels ? bitmap->rows : nullptr;
}

}  // namespace plotwerk
