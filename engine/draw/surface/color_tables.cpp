/*
 * Resolves palette indexes to stored colours and manages dynamic colour ids as a stack. `origins_`
 * has a slot for each id in use and `derivedIds_` leads from a derivation back to its id, so both
 * must change together when an id is dropped. `mark` and `returnToMark` bracket a stretch of
 * temporary ids.
 */
#include "draw/surface/color_tables.h"

#include <algorithm>

#include "base/array_view.h"

namespace plotwerk {
namespace {

constexpr int kTransparentIndex = 0xFFFF;
constexpr int kFirstDataIndex = kDataColor - kPalette;
constexpr std::size_t kIdCount = 0x10000;

}  // namespace

int Palette::lookUp(int index) const {
    if (index == kTransparentIndex) return kTransparent;
    const int size = countOf(entries_);
    if (index >= kCapacity || size == 0) return index;
    if (index < size) return entries_[index];
    if (size <= kFirstDataIndex) return entries_[index % size];
    // Wraps within the data colours only: an index equal to `size` comes back to kFirstDataIndex,
    // not to entry 0.
    return entries_[kFirstDataIndex + (index - kFirstDataIndex) % (size - kFirstDataIndex)];
}

void Palette::growTo(int size) {
    if (countOf(entries_) < size) entries_.resize(size, kTransparent);
}

int DynamicColorIds::allocate() {
    if (origins_.size() == kIdCount) dropNewest();
    origins_.emplace_back();
    return kDynamicColorBase + countOf(origins_) - 1;
}

void DynamicColorIds::release(int id) {
    if (contains(id) && id - kDynamicColorBase == countOf(origins_) - 1) dropNewest();
}

bool DynamicColorIds::contains(int color) const {
    return isDynamicColor(color) && color - kDynamicColorBase < countOf(origins_);
}

std::optional<int> DynamicColorIds::find(Derivation derivation) const {
    const auto found = derivedIds_.find(keyOf(derivation));
    return found == derivedIds_.end() ? std::nullopt : std::optional(found->second);
}

void DynamicColorIds::remember(Derivation derivation, int id) {
    origins_[id - kDynamicColorBase] = keyOf(derivation);
    derivedIds_[keyOf(derivation)] = id;
}

void DynamicColorIds::mark() { markedCount_ = survivorCount_ = origins_.size(); }

void DynamicColorIds::returnToMark() {
    while (origins_.size() > survivorCount_) dropNewest();
    // Marked ids that were released in between become reserved again, without a derivation. With
    // 10 marked, a fall to 8 and a rise to 12, four are dropped and two empty slots added.
    origins_.resize(markedCount_);
    mark();
}

DynamicColorIds::Key DynamicColorIds::keyOf(Derivation derivation) {
    // The cast to unsigned keeps the sign bits of a negative parameter out of the base's half.
    return Key{colorBits(derivation.base)} << 32 | static_cast<uint32_t>(derivation.parameter);
}

void DynamicColorIds::dropNewest() {
    if (origins_.back()) derivedIds_.erase(*origins_.back());
    origins_.pop_back();
    survivorCount_ = std::min(survivorCount_, origins_.size());
}

}  // namespace plotwerk
