#include "draw/display_list/color_recorder.h"

#include "base/scoped_value.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// Ends the resolution of colours that build on each other in a circle.
constexpr int kMaxDepth = 10;

class RegisterDependentBrush final : public MetaBrush {
public:
    explicit RegisterDependentBrush(int base) : base_(base) {}
    void emit(int, ColorRecorder& root) override { root.resolve(base_); }

private:
    int base_;
};

}  // namespace

template <class Write>
void ColorRecorder::letWrite(int id, const std::shared_ptr<MetaBrush>& brush, Write write) {
    if (!hasLayer_) return write();
    const auto entry = brushes_.find(id);
    const bool isRegisteredHere = entry != brushes_.end() && entry->second == brush;
    const int sizeBefore = list_.size();
    write();
    if (list_.size() != sizeBefore) layerUses_.push_back({id, brush, isRegisteredHere});
}

ColorRecorder& ColorRecorder::root() { return parent_ ? parent_->root() : *this; }

int ColorRecorder::resolveSpecial(int color) {
    const int resolved = surface_.getARGBColor(color);
    if (isPlainColor(resolved) || depth_ > kMaxDepth) return resolved;
    if (const std::shared_ptr<MetaBrush> brush = findBrush(resolved)) {
        ColorRecorder& top = root();
        const ScopedValue nested(depth_, depth_ + 1);
        top.letWrite(resolved, brush, [&] { brush->emit(resolved, top); });
        if (parent_ && top.hasLayer_) {
            atRisk_.root = &top;
            atRisk_.ids.insert(resolved);
        }
    }
    return resolved;
}

int ColorRecorder::resolveBackground(int color, Size newSize) {
    const ScopedValue pending(pendingSize_, newSize);
    return resolve(color);
}

std::span<const int> ColorRecorder::resolveGradient(std::span<const int> table) const {
    return surface_.getARGBGradient(countOf(table), table.data());
}

void ColorRecorder::setDependency(int id, int base) {
    if (isPlainColor(base)) {
        removeBrush(id);
    } else {
        setBrush(id, std::make_shared<RegisterDependentBrush>(base));
    }
}

void ColorRecorder::rescale(int id, const ValuePlane& plane, double brightness) {
    if (const auto brush = findBrush(id)) letWrite(id, brush, [&] { brush->rescale(id, plane, brightness, *this); });
}

void ColorRecorder::beginLayer() {
    hasLayer_ = true;
    layerUses_.clear();
}

void ColorRecorder::rollBackLayer() {
    for (; !layerUses_.empty(); layerUses_.pop_back()) {
        const BrushUse& use = layerUses_.back();
        use.brush->forgetRecords();
        if (use.wasRegisteredHere) setBrush(use.id, use.brush);
    }
}

void ColorRecorder::restoreColorsOf(const ColorRecorder& symbol) {
    if (symbol.atRisk_.root != &root()) return;
    for (const int id : symbol.atRisk_.ids) resolve(id);
}

std::shared_ptr<MetaBrush> ColorRecorder::findBrush(int id) const {
    for (const ColorRecorder* recorder = this; recorder; recorder = recorder->parent_) {
        if (const auto found = recorder->brushes_.find(id); found != recorder->brushes_.end()) return found->second;
    }
    return nullptr;
}

}  // namespace plotwerk
