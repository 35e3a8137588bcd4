// Makes, copies and asks about host pictures. A picture that is returned is locked for the caller; failure is nil.
#pragma once

#include "runtime/host.h"

namespace plotwerk {

inline constexpr int kMaxPictureSide = 32767;

constexpr bool isValidPictureSize(int width, int height) {
    return width >= 1 && width <= kMaxPictureSide && height >= 1 && height <= kMaxPictureSide;
}

/// Falls back to a picture without an alpha channel where the host has none.
REALpictureStruct* NewPicture(int width, int height, bool alpha = false);
REALpictureStruct* NewPictureWithAlphaChannel(int width, int height);

// Copies of the top left corner, or of the whole.
REALpictureStruct* ClonePicture(REALpictureStruct* picture, int width, int height);
REALpictureStruct* ClonePicture(REALpictureStruct* picture);
REALpictureStruct* ClonePictureWithMask(REALpictureStruct* picture, int width, int height);
REALpictureStruct* ClonePictureWithMask(REALpictureStruct* picture);
/// A copy whose transparency, from a mask or an alpha channel, is in a mask.
REALpictureStruct* ConvertToPictureWithMask(REALpictureStruct* picture, int width, int height);
/// The same picture, locked once more.
inline REALpictureStruct* BitmapPicture(REALpictureStruct* picture) { return locked(picture).release(); }

REALpictureStruct* CopyMask(REALpictureStruct* picture);
bool AssignMask(REALpictureStruct* picture, REALpictureStruct* mask);

bool PictureHasAlphaChannel(REALpictureStruct* picture);
int GetPictureWidth(REALpictureStruct* picture);
int GetPictureHeight(REALpictureStruct* picture);
int GetPictureLockCount(REALpictureStruct* picture);

struct PictureArea {
    int x, y, width, height;

    friend bool operator==(const PictureArea&, const PictureArea&) = default;
};

/// Draws an area of `source` into an area of `destination`, whose graphics are given. A host that cannot draw gets a
/// plain copy, which is possible only from the origin, unscaled, and between row tables of one size.
bool GraphicsDrawPicture(REALgraphicsStruct* graphics, REALpictureStruct* destination, REALpictureStruct* source,
                         PictureArea to, PictureArea from);
bool GraphicsDrawPicture(REALpictureStruct* destination, REALpictureStruct* source, PictureArea to, PictureArea from);
void REALDrawPicturePrimitive(REALgraphicsStruct* graphics, REALpictureStruct* picture, const REALrect* area);

/// Finds out from the host's classes whether this is a desktop or a console program.
void CheckApplication();

bool REALLockPictureDescriptionX(REALpictureStruct* picture, REALpictureDescription* description,
                                 PictureStorage storage);
/// Hosts before 2012 hold the lock even when they refuse it.
void REALUnlockPictureDescriptionAfterFailure(REALpictureStruct* picture);

/// Access to a picture's storage of one kind, if the host grants it, until this object goes.
class DescriptionLock {
public:
    DescriptionLock() = default;
    DescriptionLock(REALpictureStruct* picture, PictureStorage storage);

    bool isGranted() const { return picture_ != nullptr; }
    const REALpictureDescription& description() const { return description_; }

    /// The storage's handle; null unless the host gave the kind that was asked for.
    template <class Handle>
    Handle* handle() const {
        return static_cast<Handle*>(description_.handle);
    }

    /// The rows of a row-table bitmap; null unless it is usable.
    uint8_t** rowTable() const;

private:
    struct Unlock {
        void operator()(REALpictureStruct* picture) const { theHost.unlockPicture(picture); }
    };

    std::unique_ptr<REALpictureStruct, Unlock> picture_;
    REALpictureDescription description_{};
};

}  // namespace plotwerk
