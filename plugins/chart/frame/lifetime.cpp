/*
 * Runs the destroy functions of engine objects, and lets lifetimes keep one another without a
 * cycle of shared pointers: one that already reaches this lifetime is merged into it instead.
 */
#include "plugins/chart/frame/lifetime.h"

#include <algorithm>
#include <unordered_set>

namespace plotwerk::plugin {

Lifetime::~Lifetime() {
    for (const auto& destroy : destroyers_) destroy();
}

void Lifetime::keep(const std::shared_ptr<Lifetime>& other) {
    if (heir_) {
        heir_->keep(other);
    } else if (other->keeps(this)) {
        inherit(*other);
    } else if (std::find(kept_.begin(), kept_.end(), other) == kept_.end()) {
        kept_.push_back(other);
    }
}

bool Lifetime::keeps(const Lifetime* other) const {
    if (other == this) return true;
    std::unordered_set<const Lifetime*> reached;
    for (std::vector<const Lifetime*> open = {this}; !open.empty();) {
        const Lifetime* const next = open.back();
        open.pop_back();
        for (const auto& kept : next->kept_) {
            if (reached.insert(kept.get()).second) open.push_back(kept.get());
        }
    }
    return reached.contains(other);
}

void Lifetime::inherit(Lifetime& keeper) {
    if (&keeper == this || keeper.heir_ == this) return;
    keeper.heir_ = this;
    // The keeper's functions go in front, so they run before those already here.
    destroyers_.splice(destroyers_.begin(), keeper.destroyers_);
    // keep may merge these in turn, where they too reach this lifetime.
    for (const auto& kept : keeper.kept_) keep(kept);
}

}  // namespace plotwerk::plugin
