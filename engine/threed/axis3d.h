#pragma once

namespace plotwerk {

/// The alignment of an axis in a 3-D chart, which says how it runs in model space. Where a floor axis is not level on
/// screen its labels stand to its right; the negated code puts them to its left.
enum Axis3DCode : int {
    kAxisAlongX = 1,
    kAxisUpYZWall = 2,
    kAxisUpZXWall = 3,
    kAxisAgainstZ = 4,
};

}  // namespace plotwerk
