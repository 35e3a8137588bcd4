#pragma once

#include "base/array_view.h"

/// One int says how a filled shape is shaded. It is one of:
///
///  - cylinder lighting: positive, with the orientation in bits 29 and 30, shininess - 1 in bits 24 to 28, and the
///    specular, diffuse and ambient intensities in bytes 2, 1 and 0;
///  - bar lighting: 0x1 in the top four bits, with the end and start intensities in bytes 1 and 0;
///  - a border effect: anything else. It is raised when positive and sunken when negative, and its magnitude holds
///    the fields of `BorderEffect`.
namespace plotwerk {

// ---- Border effects ----

enum class Glare { kNone, kGradient, kReducedBand, kNormalBand };
enum class LightSide { kTop, kLeft, kBottom, kRight };

struct BorderEffect {
    static constexpr int kThicknessMask = 0xFFF;
    /// The thickness is a percentage of the box's smaller side up to 50, and pixels + 50 above.
    static constexpr int kRelativeThickness = 0x1000;
    /// The 3-D rings fade towards the inside.
    static constexpr int kSoftProfile = 0x2000;
    static constexpr int kGlareShift = 16;
    static constexpr int kLightSideShift = 18;
    /// Departures from rings that are light at the left and top and dark at the right and bottom.
    static constexpr int kNoTopEdge = 0x100000;
    static constexpr int kLightRightEdge = 0x200000;
    static constexpr int kLightBottomEdge = 0x400000;
    static constexpr int kDarkLeftEdge = 0x800000;
    /// With a thickness: a solid ring in the edge colour in place of 3-D rings.
    static constexpr int kFlat = kLightRightEdge | kLightBottomEdge;

    explicit constexpr BorderEffect(int effect)
        : bits(effect < 0 ? 0u - static_cast<unsigned>(effect) : static_cast<unsigned>(effect)), sunken(effect < 0) {}

    constexpr bool has(int flag) const { return (bits & static_cast<unsigned>(flag)) != 0; }
    constexpr int thickness() const { return static_cast<int>(bits & kThicknessMask); }
    constexpr Glare glare() const { return static_cast<Glare>(bits >> kGlareShift & 3); }
    constexpr LightSide lightSide() const { return static_cast<LightSide>(bits >> kLightSideShift & 3); }
    constexpr bool isFlat() const { return (bits & (kFlat | kSoftProfile | kNoTopEdge | kDarkLeftEdge)) == kFlat; }

    unsigned bits;
    bool sunken;
};

bool isFlatBorder(int effect);
/// True for cylinders and for border effects with any glare, soft lighting included.
bool isGlassOrCylinderEffect(int effect);

// ---- Intensities ----

/// One byte: hundredths up to 1, then ever coarser steps up to 228, which stands for 1280.
int encodeIntensity(double intensity);
double decodeIntensity(int code);

// ---- Bar lighting ----

inline constexpr int kBarLightingTableSize = 4;

int encodeBarLighting(double startBrightness, double endBrightness);
bool isBarLighting(int effect);
/// Writes the (position, brightness in 1/1024) pairs along a bar into `out`, which has room for
/// `kBarLightingTableSize` ints. The magnitude of `direction` scales the brightness; a negative one also softens it.
IntArray getBarLighting(int* out, int effect, double direction);

// ---- Cylinder lighting ----

/// Orientations are alignment codes.
inline constexpr int kLyingCylinder = 4;    ///< Shaded across its height.
inline constexpr int kAutoCylinder = 5;     ///< Shaded across the smaller side of the shape.
inline constexpr int kUprightCylinder = 8;  ///< Shaded across its width.

inline constexpr int kCylinderLightingTableSize = 256;

int cylinderEffect(int orientation, double ambient, double diffuse, double specular, int shininess);
/// `cylinderEffect` with the automatic orientation.
int phongLighting(double ambient, double diffuse, double specular, int shininess);
bool isCylinderEffect(int effect);
int encodeCylinderOrientation(int orientation);
int getCylinderOrientation(int effect);
/// Gives a cylinder with the automatic orientation a definite one; returns any other effect unchanged.
int setDefaultCylinderOrientation(int effect, int orientation);
/// Writes ambient, diffuse and specular intensity and the shininess into four doubles.
DoubleArray getPhongLighting(double* out, int effect);
/// Writes the (position, brightness in 1/1024) pairs across a cylinder whose cross-section runs along (dx, dy) into
/// `out`, which has room for `kCylinderLightingTableSize` ints. Empty when dx and dy are both 0.
IntArray getShearedCylinderLighting(int* out, int effect, int dx, int dy);

}  // namespace plotwerk
