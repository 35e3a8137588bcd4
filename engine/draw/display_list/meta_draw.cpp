// The recorder's life, its outputs, its options and the dynamic layer.
#include <map>
#include <set>

#include "base/number_text.h"
#include "base/ownership.h"
#include "base/scoped_value.h"
#include "base/strings.h"
#include "draw/display_list/color_uses.h"
#include "draw/display_list/meta_draw_impl.h"
#include "draw/display_list/replay.h"
#include "draw/display_list/text_dump.h"
#include "draw/draw_area.h"
#include "draw/draw_bmp.h"
#include "draw/draw_pdf.h"
#include "draw/draw_svg.h"

namespace plotwerk {

MetaDraw* MetaDraw::create(DrawArea* owner) { return new MetaDrawImpl(*owner); }

int MetaDrawImpl::getId() const { return id_; }

bool MetaDrawImpl::isEmpty() const { return !hasDrawn_ && !lines_.hasRecorded(); }

// The cast does not check the type, so a parent has to be a MetaDrawImpl. Null ends the link and
// records nothing.
void MetaDrawImpl::setSubDrawMode(MetaDraw* parent) {
    colors_.setParent(parent ? &static_cast<MetaDrawImpl*>(parent)->colors_ : nullptr);
    if (parent) list_.record(OpCode::SetSubDrawMode);
}

FILE* MetaDrawImpl::openFile(const char* fileName, const char* mode) { return owner_.openFile(fileName, mode); }

DrawArea* MetaDrawImpl::loadDrawArea(const char* fileName) { return owner_.loadDrawArea(fileName); }

DrawBMP* MetaDrawImpl::getBMP() { return owner_.getBMP(); }

Size MetaDrawImpl::ownerSize() const { return {owner_.getWidth(), owner_.getHeight()}; }

int MetaDrawImpl::replay(Backend& target, int start) {
    // A drawing that comes up again within its own replay, as when it is merged into itself, is
    // skipped: returning `start` reports no progress.
    if (isBusy_) return start;
    const ScopedValue busy(isBusy_, true);
    // Segments still waiting in the run are not in the list yet and would be left out of the
    // replay.
    lines_.flush();
    RecordReader reader(list_, start, scratch_);
    replayRecords(reader, resources_, target);
    replayEnd_ = reader.recordEnd();
    return replayEnd_;
}

int MetaDrawImpl::replayBMP(DrawBMP* target, int start) { return replay(*target, start); }

// Gives null while the drawing is already being replayed or dumped. `Owned` frees the writer if
// the replay throws; otherwise the writer passes to the caller.
template <class Writer>
Writer* MetaDrawImpl::replayOntoNew(Writer* parent) {
    if (isBusy_) return nullptr;
    Owned<Writer> writer(Writer::create(this, parent));
    // A writer with a parent finds the family's colours there.
    if (!parent) defineColorsFromAbove(*writer);
    replay(*writer, 0);
    return writer.release();
}

// Finds the dynamic colours that this drawing needs from above, extends them by those that their
// definitions build on, and replays just these definitions. If colour A is needed and builds on B,
// which builds on C, all three are defined.
void MetaDrawImpl::defineColorsFromAbove(Backend& target) {
    const std::vector<const RecordBuffer*> lists = colors_.listsAbove();
    if (lists.empty()) return;
    std::set<int> visited;
    std::set<int> needed = colorsLookedUpAbove(visited);
    std::multimap<int, int> bases;
    for (const RecordBuffer* list : lists) {
        RecordReader reader(*list, 0, scratch_);
        addDefinitionBases(reader, bases);
    }
    for (std::vector<int> pending(needed.begin(), needed.end()); !pending.empty();) {
        const auto [first, last] = bases.equal_range(pending.back());
        pending.pop_back();
        for (auto base = first; base != last; ++base) {
            // An id is queued only when it is new to `needed`, so the loop ends even where
            // definitions refer to each other.
            if (isDynamicColor(base->second) && needed.insert(base->second).second) pending.push_back(base->second);
        }
    }
    if (needed.empty()) return;
    for (const RecordBuffer* list : lists) {
        RecordReader reader(*list, 0, scratch_);
        replayColorDefinitions(reader, target, needed);
    }
}

// `visited` is shared through the whole recursion, so that drawings merged into each other do not
// recurse without end.
std::set<int> MetaDrawImpl::colorsLookedUpAbove(std::set<int>& visited) {
    visited.insert(id_);
    lines_.flush();
    RecordReader reader(list_, 0, scratch_);
    return colorsUsedBeforeDefined(reader, resources_, [&](MetaDraw& symbol) {
        auto& drawing = static_cast<MetaDrawImpl&>(symbol);
        // Only a sub-drawing looks up the colours that it does not define in the drawing it is merged into.
        if (!drawing.colors_.hasParent() || visited.contains(drawing.id_)) return std::set<int>();
        return drawing.colorsLookedUpAbove(visited);
    });
}

DrawSVG* MetaDrawImpl::replaySVG(DrawSVG* parent) { return replayOntoNew(parent); }

DrawPDF* MetaDrawImpl::replayPDF(DrawPDF* parent) { return replayOntoNew(parent); }

// A busy drawing gives no writer, which counts as failed output.
bool MetaDrawImpl::outSVG(nqv::ostream& out) {
    const Owned<DrawSVG> writer(replaySVG(nullptr));
    return writer && writer->outSVG(out);
}

bool MetaDrawImpl::outPDF(nqv::ostream& out) {
    const Owned<DrawPDF> writer(replayPDF(nullptr));
    return writer && writer->outPDF(out);
}

void MetaDrawImpl::outAGF(nqv::ostream& out) {
    if (isBusy_) return;
    const ScopedValue busy(isBusy_, true);
    lines_.flush();
    RecordReader reader(list_, 0, scratch_);
    dumpRecords(reader, resources_, out);
}

void MetaDrawImpl::setOutputOptions(const char* options) { options_ = parseOutputOptions(orEmpty(options)); }

void MetaDrawImpl::setOptionSource(MetaDraw* source) { optionSource_ = source; }

// A source takes over entirely: the drawing's own options are not consulted while one is set. The
// text belongs to the drawing that holds the option and lasts until its options are set anew.
const char* MetaDrawImpl::getOutputOption(const char* key) const {
    if (optionSource_) return optionSource_->getOutputOption(key);
    const auto option = options_.find(orEmpty(key));
    return option != options_.end() ? option->second.c_str() : nullptr;
}

double MetaDrawImpl::getOutputOptionNumber(const char* key, double defaultValue) const {
    const char* value = getOutputOption(key);
    return isNullOrEmpty(value) ? defaultValue : nqv::atofCLocale(value);
}

// Zero and negative values fall back to the default, which is returned as it is, even if it is not
// positive itself.
double MetaDrawImpl::getPositiveOutputOption(const char* key, double defaultValue) const {
    const double value = getOutputOptionNumber(key, defaultValue);
    return value > 0 ? value : defaultValue;
}

// The layer starts where the last replay ended, so the drawing has to be replayed up to that point
// first.
int MetaDrawImpl::initDynamicLayer(DrawBMP* raster) {
    raster->initDynamicLayer();
    colors_.beginLayer();
    layer_ = {replayEnd_, resources_.count()};
    return layer_->position;
}

// Cuts the list and the resources back to where the layer began, so that the next replay can
// continue from the returned position. `layer_` stays set, so later content can be removed down to
// the same place. Without a layer the raster is left alone.
int MetaDrawImpl::removeDynamicLayer(bool keepSaved, DrawBMP* raster) {
    if (!layer_) return 0;
    raster->removeDynamicLayer(keepSaved);
    list_.truncate(layer_->position);
    resources_.truncate(layer_->resourceCount);
    colors_.rollBackLayer();
    replayEnd_ = layer_->position;
    return replayEnd_;
}

}  // namespace plotwerk
