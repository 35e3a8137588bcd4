// Places and paints the labels of a pie, and the lines that join them to their sectors.
#pragma once

#include <memory>
#include <span>

#include "charts/pie/sector_impl.h"

namespace plotwerk {

/// Lays out a label that is shown, next to its sector or on it.
void placeSectorLabel(SectorImpl& sector, DrawArea& area);

/// Lines the placed labels of side layout up in two columns, and keeps them from overlapping.
void arrangeSideLabels(std::span<const std::unique_ptr<SectorImpl>> sectors, const PieShape& shape, int topBound,
                       int bottomBound);

/// Paints a label that is shown, and its join line.
void paintSectorLabel(SectorImpl& sector, DrawArea& area);

}  // namespace plotwerk
