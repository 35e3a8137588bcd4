// A surface lives while somebody holds it. Its holders are callers, and the surfaces into which it was merged.
#include <unordered_map>
#include <vector>

#include "draw/surface/draw_area_impl.h"

namespace plotwerk {

DrawArea* DrawAreaImpl::addRef() {
    ++referenceCount_;
    return this;
}

void DrawAreaImpl::destroy() {
    // Letting go of its own sources opens the ring, whose references to this surface then go one by one.
    if (referenceCount_ > 1 && isHeldOnlyByRing()) recorder_->releaseResources();
    if (--referenceCount_ == 0) delete this;
}

bool DrawAreaImpl::isHeldOnlyByRing() try {
    // How often each surface that can be reached from this one is held by the others, or by the leaving caller.
    std::unordered_map<DrawArea*, int> innerReferences{{this, 1}};
    std::vector<DrawArea*> pending{this};
    const auto takeSources = [&] {
        const auto* const surface = static_cast<DrawAreaImpl*>(pending.back());
        pending.pop_back();
        return surface->recorder_->heldSurfaces();
    };
    while (!pending.empty()) {
        for (DrawArea* const source : takeSources()) {
            if (innerReferences[source]++ == 0) pending.push_back(source);
        }
    }

    // What is held from outside stays, and so does all that it holds.
    for (const auto& [surface, count] : innerReferences) {
        if (static_cast<DrawAreaImpl*>(surface)->referenceCount_ > count) pending.push_back(surface);
    }
    while (!pending.empty()) {
        const bool isNew = innerReferences.erase(pending.back());
        for (DrawArea* const source : takeSources()) {
            if (isNew) pending.push_back(source);
        }
    }
    return innerReferences.contains(this);
} catch (const std::bad_alloc&) {
    return false;  // Destructors come here, so a leak is the lesser evil.
}

}  // namespace plotwerk
