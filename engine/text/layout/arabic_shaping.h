#pragma once

namespace plotwerk::nqv {

/// Replaces the basic Arabic letters among `characters[from]` to `characters[to - 1]`, which are in logical order, by
/// the presentation forms that join them to their neighbours. Lam and alef become `Glyph::kNoCharacter` and a ligature.
void arabicShape(int* characters, int from, int to);

}  // namespace plotwerk::nqv
