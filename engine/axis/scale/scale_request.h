// Automatic scaling: from the range of the data to the ends and the ticks of a scale.
#pragma once

#include "axis/axis.h"
#include "axis/scale/ticks.h"

namespace plotwerk {

/// How far an automatic scale reaches beyond its data. Each member may be `kNoValue`, for not set.
struct AutoScaleParams {
    double topExtension;  ///< The fraction of the axis that stays free above the data.
    double bottomExtension;
    double zeroAffinity;  ///< The scale starts at zero if the smaller end is at most this fraction of the greater.

    /// These settings, with `fallback` filling in those that are not set.
    AutoScaleParams orElse(const AutoScaleParams& fallback) const;

    /// Takes over what is set in `changes`, brought into range; but no extensions that leave no room for the data.
    void update(const AutoScaleParams& changes);

    bool extends() const { return (topExtension != 0 || bottomExtension != 0) && topExtension + bottomExtension < 1; }
    /// The fraction of the axis that the data takes.
    double dataShare() const { return 1 - topExtension - bottomExtension; }
};

/// The settings that steer automatic scaling.
struct ScaleRequest {
    TickGeneratorType generator = kNoTickGenerator;
    AutoScaleParams params{kNoValue, kNoValue, kNoValue};
    AutoScaleParams defaults{0.1, 0.1, 0};  ///< Date scales ignore them.
    AutoSwitch roundMax = kSwitchAuto;
    AutoSwitch roundMin = kSwitchAuto;
    double minTickInc = 0;

    bool roundsLower() const { return roundMin != kSwitchOff; }
    bool roundsUpper() const { return roundMax != kSwitchOff; }

    /// Lengthens steps that are below `minTickInc`, or drops the minor ticks where no longer step divides the major
    /// one. `roundUpStep` gives the next step that is customary on the scale.
    TickSteps respectMinTickInc(TickSteps steps, double (*roundUpStep)(double)) const;
};

/// The ends and the ticks for the data, with the generator of the request. The result runs the same way as `data`.
TickedRange computeTicks(const ScaleRequest& request, ScaleRange data, TickCounts counts);

}  // namespace plotwerk
