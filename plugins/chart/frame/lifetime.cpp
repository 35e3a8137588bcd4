#include "plugins/chart/frame/lifetime.h"

#include <algorithm>

namespace plotwerk::plugin {

void Lifetime::keep(const std::shared_ptr<Lifetime>& other) {
    if (!keeps(other.get()) && !other->keeps(this)) kept_.push_back(other);
}

bool Lifetime::keeps(const Lifetime* other) const {
    return other == this ||
           std::any_of(kept_.begin(), kept_.end(), [&](const auto& kept) { return kept->keeps(other); });
}

}  // namespace plotwerk::plugin
