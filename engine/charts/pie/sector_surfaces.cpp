// Cuts sectors into surfaces and puts those in order.
#include "charts/pie/sector_surfaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

constexpr double kFrontZ = 0;
constexpr double kBackZ = kPi;

/// The smaller angle between two directions.
double angleBetween(double a, double b) {
    const double angle = PieArc::wrap(a - b);
    return angle > kPi ? kTwoPi - angle : angle;
}

/// The z of a surface that spans `arc`.
double getZOrder(const SectorGeometry& geometry, const PieArc& arc) {
    // Among sectors of different heights, the one that straddles the back lies behind both its neighbours.
    constexpr double kMinOverhang = 0.0001;
    const double away = geometry.awayAngle();
    if (geometry.hasSectorDepths && arc.contains(away) && angleBetween(away, arc.start) > kMinOverhang &&
        angleBetween(away, arc.end) > kMinOverhang) {
        return kBackZ;
    }
    const double view = PieArc::wrap(geometry.viewAngle);
    return arc.contains(view) ? kFrontZ : std::min(angleBetween(view, arc.start), angleBetween(view, arc.end));
}

/// Nearest first. Because of its tolerance this is no strict weak order, which only a merge sort can bear.
bool orderByZ(const SectorSurface& a, const SectorSurface& b) {
    constexpr double kTolerance = 1e-10;
    return std::abs(a.z - b.z) > kTolerance ? a.z < b.z : a.shape.index() > b.shape.index();
}

/// Adds the surfaces of one sector to a list. Those that face away are added only if they can show through.
class SectorCutter {
public:
    SectorCutter(const SectorImpl& sector, DrawArea& area, std::vector<SectorSurface>& surfaces)
        : sector_(sector),
          geometry_(sector.geometry()),
          opaque_(area.isOpaqueColor(sector.color())),
          surfaces_(surfaces) {}

    void addWholePie() {
        add(TopSectorSurface{PieArc::fullTurn()}, kFrontZ);
        if (!geometry_.isSolid()) return;

        const PieArc front = PieArc::halfAround(geometry_.viewAngle);
        addWall(geometry_.outer, front);
        addHidden(CylinderSectorSurface{geometry_.outer, front.complement()});
        if (!geometry_.hasHole()) return;
        add(CylinderSectorSurface{geometry_.inner, front.complement()}, kFrontZ);
        addHidden(CylinderSectorSurface{geometry_.inner, front});
    }

    void addSector() {
        addTopFace();
        if (!geometry_.isSolid()) return;

        addCutFace(geometry_.arc.start, geometry_.viewAngle);
        addCutFace(geometry_.arc.end, geometry_.awayAngle());
        addWallPieces(geometry_.outer, PieArc::halfAround(geometry_.viewAngle));
        if (geometry_.hasHole()) addWallPieces(geometry_.inner, PieArc::halfAround(geometry_.awayAngle()));
    }

private:
    using HiddenEdge = TopSectorSurface::HiddenEdge;
    using Shape = decltype(SectorSurface::shape);

    void add(const Shape& shape, double z) { surfaces_.push_back({&sector_, z, shape}); }
    void addHidden(const Shape& shape) {
        if (!opaque_) add(shape, kBackZ);
    }
    void addTop(const PieArc& arc, HiddenEdge hidden) { add(TopSectorSurface{arc, hidden}, getZOrder(geometry_, arc)); }
    void addWall(PieRadii radii, const PieArc& arc) {
        add(CylinderSectorSurface{radii, arc}, getZOrder(geometry_, arc));
    }

    /// Among sectors of different heights, a face that is both in front of the others and behind them is split.
    void addTopFace() {
        const PieArc& arc = geometry_.arc;
        const PieArc viewToAway{geometry_.viewAngle, geometry_.awayAngle()};
        if (!geometry_.hasSectorDepths || !arc.contains(viewToAway.start) || !arc.contains(viewToAway.end)) {
            return addTop(arc, HiddenEdge::kNone);
        }
        const bool viewComesFirst = arc.offsetOf(viewToAway.start) < arc.offsetOf(viewToAway.end);
        const PieArc covered = viewComesFirst ? viewToAway : viewToAway.complement();
        const double split = covered.contains(kPi / 2) ? kPi / 2 : 3 * kPi / 2;
        addTop({arc.start, split}, HiddenEdge::kEnd);
        addTop({split, arc.end}, HiddenEdge::kStart);
    }

    /// The face is seen if it lies in the half turn that begins at `visibleFrom`.
    void addCutFace(double angle, double visibleFrom) {
        if (PieArc::wrap(angle - visibleFrom) >= kPi) return addHidden(SideSectorSurface{angle});
        add(SideSectorSurface{angle}, angleBetween(geometry_.viewAngle, angle));
    }

    /// Cuts a wall where it turns away from the viewer, who sees the half `visible` of it.
    void addWallPieces(PieRadii radii, const PieArc& visible) {
        const PieArc& arc = geometry_.arc;
        const double startToExit = PieArc::wrap(visible.end - arc.start);
        const double entryToEnd = PieArc::wrap(arc.end - visible.start);

        if (visible.offsetOf(arc.bisector()) >= kPi) {
            const bool startsVisible = startToExit < kPi;
            const bool endsVisible = entryToEnd < kPi;
            if (startsVisible) addWall(radii, {arc.start, visible.end});
            if (endsVisible) addWall(radii, {visible.start, arc.end});
            addHidden(CylinderSectorSurface{
                radii, {startsVisible ? visible.end : arc.start, endsVisible ? visible.start : arc.end}});
        } else {
            const bool startsHidden = startToExit > kPi;
            const bool endsHidden = entryToEnd > kPi;
            if (startsHidden) addHidden(CylinderSectorSurface{radii, {arc.start, visible.start}});
            if (endsHidden) addHidden(CylinderSectorSurface{radii, {visible.end, arc.end}});
            addWall(radii, {startsHidden ? visible.start : arc.start, endsHidden ? visible.end : arc.end});
        }
    }

    const SectorImpl& sector_;
    const SectorGeometry& geometry_;
    bool opaque_;
    std::vector<SectorSurface>& surfaces_;
};

}  // namespace

void paintSectors(std::span<const std::unique_ptr<SectorImpl>> sectors, DrawArea& area) {
    const auto shownCount =
        std::count_if(sectors.begin(), sectors.end(), [](const auto& sector) { return sector->isShown(); });

    // A top, a bottom, two sides and a wall; split and translucent pieces add more.
    constexpr std::size_t kUsualSurfacesPerSector = 5;
    std::vector<SectorSurface> surfaces;
    surfaces.reserve(kUsualSurfacesPerSector * static_cast<std::size_t>(shownCount));
    for (const auto& sector : sectors) {
        if (!sector->isShown()) continue;
        SectorCutter cutter(*sector, area, surfaces);
        shownCount == 1 ? cutter.addWholePie() : cutter.addSector();
    }

    std::stable_sort(surfaces.begin(), surfaces.end(), orderByZ);
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        surface->sector->selectColor(area);
        std::visit([&](const auto& shape) { shape.paint(area, *surface->sector); }, surface->shape);
    }
}

}  // namespace plotwerk
