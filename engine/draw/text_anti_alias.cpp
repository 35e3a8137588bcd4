/*
 * Packs a ClearType mode and its gamma into one int: 1.8 becomes 180 above the mode's bits, and
 * 10.23 is the ceiling.
 */
#include "draw/text_anti_alias.h"

#include <algorithm>

#include "base/numeric.h"

namespace plotwerk {
namespace {

int withGamma(TextAntiAlias kind, double gamma) {
    return std::clamp(roundToInt(gamma * 100), 0, kMaxTextGamma) << kTextGammaShift | kind;
}

}  // namespace

int ClearTypeColor(double gamma) { return withGamma(kClearTypeColor, gamma); }

int ClearTypeMono(double gamma) { return withGamma(kClearTypeMono, gamma); }

}  // namespace plotwerk
