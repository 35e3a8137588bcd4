// The settings that a pie chart holds for all its sectors, and that each sector may override.
#pragma once

#include "charts/pie/sector.h"

namespace plotwerk {

struct SectorStyle {
    /// On a sector: as on the chart. On the chart: automatic. As the argument of some setters: no change.
    static constexpr int kNotSet = -1;

    int shading = kNotSet;
    int edgeColor = kNotSet;
    int edgeWidth = kNotSet;
    int labelLayout = kNotSet;
    int labelPos = kNotSet;
    int joinLineColor = kNotSet;
    int joinLineWidth = kNotSet;

    bool hasSideLabel() const { return labelLayout == kSideLayout; }
    bool hasOutsideLabel() const { return labelPos >= 0; }

    /// Takes over every setting that `changes` has.
    void update(const SectorStyle& changes) {
        for (const auto setting :
             {&SectorStyle::shading, &SectorStyle::edgeColor, &SectorStyle::edgeWidth, &SectorStyle::labelLayout,
              &SectorStyle::labelPos, &SectorStyle::joinLineColor, &SectorStyle::joinLineWidth}) {
            if (changes.*setting != kNotSet) this->*setting = changes.*setting;
        }
    }

    /// Takes the settings that are missing here from `defaults`.
    void inherit(SectorStyle defaults) {
        defaults.update(*this);
        *this = defaults;
    }

    /// Stores a label position. Its bits above the lowest 15 ask for side layout.
    void setPackedLabelPos(int pos) {
        constexpr int kMaxPlainPos = 0x7FFF;
        labelPos = pos > kMaxPlainPos ? pos & kMaxPlainPos : pos;
        if (pos > kMaxPlainPos) labelLayout = kSideLayout;
    }
};

}  // namespace plotwerk
