// A pie is painted without a depth buffer: its sectors are cut into surfaces, which are painted from back to front.
#pragma once

#include <memory>
#include <span>
#include <variant>

#include "charts/pie/sector_impl.h"

namespace plotwerk {

/// The flat face where a solid sector is cut from its neighbour.
struct SideSectorSurface {
    double angle;

    void paint(DrawArea& area, const SectorImpl& sector) const;
};

/// A piece of the outer or the inner wall.
struct CylinderSectorSurface {
    PieRadii radii;
    PieArc arc;

    void paint(DrawArea& area, const SectorImpl& sector) const;
};

/// The top face, or one of its two pieces.
struct TopSectorSurface {
    /// The edge along which a piece meets the other one.
    enum class HiddenEdge { kNone, kStart, kEnd };

    PieArc arc;
    HiddenEdge hiddenEdge = HiddenEdge::kNone;

    void paint(DrawArea& area, const SectorImpl& sector) const;
};

struct SectorSurface {
    const SectorImpl* sector;
    /// The angle between the viewer's direction and the nearest part of the surface: 0 in front, π at the back.
    double z;
    /// At equal z, a later alternative covers an earlier one.
    std::variant<SideSectorSurface, CylinderSectorSurface, TopSectorSurface> shape;
};

/// Paints the sectors that are shown, without their labels.
void paintSectors(std::span<const std::unique_ptr<SectorImpl>> sectors, DrawArea& area);

}  // namespace plotwerk
