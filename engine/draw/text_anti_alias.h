#pragma once

namespace plotwerk {

/// Text anti-alias modes. The ClearType modes may carry a gamma above these bits.
enum TextAntiAlias : int {
    kNoAntiAlias = 0,
    kAntiAlias = 1,
    kAutoAntiAlias = 2,  ///< The process default, `DrawArea::getDefaultTextAA`.
    kClearType = 3,
    kClearTypeMono = 4,
    kClearTypeColor = 5,
    kCompatAntiAlias = 6,  ///< Leaves the choice to the text object, which sees `kAutoAntiAlias`.
};

inline constexpr int kTextGammaShift = 6;
inline constexpr int kMaxTextGamma = 1023;

/// A ClearType mode with a gamma; 0 stands for the default gamma.
int ClearTypeColor(double gamma);
int ClearTypeMono(double gamma);

/// The mode without its gamma.
constexpr int textAntiAliasKind(int mode) { return mode & ((1 << kTextGammaShift) - 1); }
/// The mode's gamma in hundredths.
constexpr int textAntiAliasGamma(int mode) { return (mode >> kTextGammaShift) & kMaxTextGamma; }

}  // namespace plotwerk
