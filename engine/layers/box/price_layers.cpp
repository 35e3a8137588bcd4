// The two ways of showing high, low, open and close prices: as strokes with ticks, and as candles.
#include "chart/xy_chart.h"
#include "layers/box/base_box_layer_impl.h"
#include "layers/box/candle_stick_layer.h"
#include "layers/box/hloc_layer.h"
#include "layers/layer_factories.h"

namespace plotwerk {
namespace {

/// The data sets of a price layer.
enum Price : int { kHigh, kLow, kOpen, kClose };
// Indexed by `Price`: templates find a value's data set by the position of its name here.
constexpr std::string_view kPriceFields[] = {"high", "low", "open", "close"};

// What both price layers share: the field names, the default texts and a reader that finds the
// close before an item.
class PriceLayerImpl : public BaseBoxLayerImpl {
public:
    void paint() final {
        // Without a new start, a second paint would take the closes read in the one before for
        // those before its first item.
        closes_ = {};
        BaseBoxLayerImpl::paint();
    }

protected:
    PriceLayerImpl() : BaseBoxLayerImpl(kPriceFields) {}

    /// The latest close before an item. Within a paint, items must be asked for in rising order.
    double previousClose(int item, double leadValue) {
        // Reads each close once in a paint, and catches up over items that were skipped or did not
        // ask. With closes 5, none and 7, item 2 gets 5 and item 3 gets 7. Before the first close,
        // the lead value is used.
        for (; closes_.nextItem < item; ++closes_.nextItem) {
            if (const double close = getDataValue(kClose, closes_.nextItem); !isNoValue(close)) closes_.latest = close;
        }
        return isNoValue(closes_.latest) ? leadValue : closes_.latest;
    }

private:
    /// How far the closes have been read in the current paint.
    struct CloseReader {
        int nextItem = 0;
        double latest = kNoValue;
    };

    const char* getDefaultDataLabel() const final { return "{open}\n{high}\n{low}\n{close}"; }
    const char* getDefaultQueryString() const final {
        return "x={x}&xLabel={xLabel}&high={high}&low={low}&open={open}&close={close}";
    }

    CloseReader closes_;
};

// ---- Strokes with ticks ----

class HLOCLayerImpl final : public HLOCLayer, public PriceLayerImpl {
public:
    void setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) override {
        // A lead value that is not finite leaves the former one in place, while the other settings
        // are replaced.
        coloring_ = {colorMethod, riseColor, fallColor, finiteOr(leadValue, coloring_.leadValue)};
    }
    void layoutLegend() override;

private:
    struct Coloring {
        int method = kHLOCDefault;
        int riseColor = kAutoColor;
        int fallColor = kAutoColor;
        // Lies below the closes, so without a lead value the first item does not count as falling.
        double leadValue = -kNoValue;
    };

    void paintItem(FigurePainter& painter, const FigureSlot& slot) override;
    void paintTick(FigurePainter& painter, const FigureSlot& slot, Price price, int endX) const;
    int colorOf(int item);

    Coloring coloring_;
};

/// The data sets share one colour, unless the program gives them their own.
void HLOCLayerImpl::layoutLegend() {
    for (const auto& set : dataSets()) {
        int& color = set->style().dataColor;
        // The first data set is settled before the others are reached, so they can copy its
        // colour.
        if (color == kAutoColor) color = set->index() == kHigh ? chart().autoColor() : dataSet(kHigh).getDataColor();
    }
    LayerImpl::layoutLegend();
}

int HLOCLayerImpl::colorOf(int item) {
    const double close = getDataValue(kClose, item);
    // Equal prices count as rising, and so does an item whose close is missing. Method values
    // other than the two below act as the default.
    bool isFalling = false;
    if (coloring_.method == kHLOCOpenClose) {
        const double open = getDataValue(kOpen, item);
        isFalling = !isNoValue(open) && !isNoValue(close) && open > close;
    } else if (coloring_.method == kHLOCUpDown) {
        isFalling = !isNoValue(close) && previousClose(item, coloring_.leadValue) > close;
    } else {
        return dataSet(kHigh).getDataColor();
    }
    const int riseColor = colorOr(coloring_.riseColor, dataSet(kHigh).getDataColor());
    return isFalling ? colorOr(coloring_.fallColor, riseColor) : riseColor;
}

void HLOCLayerImpl::paintItem(FigurePainter& painter, const FigureSlot& slot) {
    // The stem is drawn in the main colour, as are the ticks unless they have their data sets'
    // colours, so it is set first.
    setMainColor(colorOf(slot.item));
    paintStem(painter, slot, kHigh, kLow, kSameAsMainColor);

    // The open tick points back along the x axis.
    const bool xRunsWithPixels = frame().swapXY == isXAxisReversed();
    // With axes neither swapped nor reversed, earlier is to the left and the open tick ends at
    // `left`. Swapping alone makes x run against the pixels, so the open tick goes to `right`;
    // reversing as well brings it back to `left`.
    paintTick(painter, slot, kOpen, xRunsWithPixels ? slot.left : slot.right);
    paintTick(painter, slot, kClose, xRunsWithPixels ? slot.right : slot.left);
}

void HLOCLayerImpl::paintTick(FigurePainter& painter, const FigureSlot& slot, Price price, int endX) const {
    const double value = getDataValue(price, slot.item);
    if (isNoValue(value)) return;
    const int y = yCoorOf(value);
    const int color = coloring_.method == kHLOCDefault ? dataSet(price).getDataColor() : kSameAsMainColor;
    painter.line({slot.center, y}, {endX, y}, color);
}

// ---- Candles ----

struct CandleColors {
    int fill = kAutoColor;
    int line = kAutoColor;

    // Fills in each colour by itself, so the fill may be this one's own while the line comes from
    // `other`.
    CandleColors completedBy(CandleColors other) const {
        return {colorOr(fill, other.fill), colorOr(line, other.line)};
    }
};

class CandleStickLayerImpl final : public CandleStickLayer, public PriceLayerImpl {
public:
    void setColors(int upFillColor, int upLineColor, int downFillColor, int downLineColor) override {
        rising_.usual = {upFillColor, upLineColor};
        falling_.usual = {downFillColor, downLineColor};
    }
    void setExtraColors(int upDownFillColor, int upDownLineColor, int downDownFillColor, int downDownLineColor,
                        double leadValue) override {
        rising_.belowPreviousClose = {upDownFillColor, upDownLineColor};
        falling_.belowPreviousClose = {downDownFillColor, downDownLineColor};
        leadValue_ = leadValue;
    }

private:
    struct Coloring {
        CandleColors usual;
        CandleColors belowPreviousClose;
    };

    void paintItem(FigurePainter& painter, const FigureSlot& slot) override;
    CandleColors colorsOf(int item, double open, double close);

    Coloring rising_;
    Coloring falling_;
    double leadValue_ = -kNoValue;
};

/// The line colour may remain unset.
CandleColors CandleStickLayerImpl::colorsOf(int item, double open, double close) {
    const bool isFalling = close < open;
    const Coloring& coloring = isFalling ? falling_ : rising_;
    // A candle that closes at its open counts as rising. Its fill falls back on the first data
    // set's colour, that of a falling one on the second's.
    const CandleColors usual = coloring.usual.completedBy({.fill = dataSet(isFalling ? kLow : kHigh).getDataColor()});

    const CandleColors& extra = coloring.belowPreviousClose;
    const bool hasExtra = extra.fill != kAutoColor || extra.line != kAutoColor;
    // One extra colour is enough: a set fill with an unset line keeps the usual line.
    // `previousClose` may go uncalled for an item, as its reader catches up later.
    return hasExtra && !isNoValue(close) && previousClose(item, leadValue_) > close ? extra.completedBy(usual) : usual;
}

void CandleStickLayerImpl::paintItem(FigurePainter& painter, const FigureSlot& slot) {
    double open = getDataValue(kOpen, slot.item);
    double close = getDataValue(kClose, slot.item);
    // A lone price gives a flat body, and serves as the close when colours are chosen. With
    // neither price, the candle takes the rising colours and has no body, just its stem.
    if (isNoValue(open)) open = close;
    if (isNoValue(close)) close = open;

    const CandleColors colors = colorsOf(slot.item, open, close);
    setMainColor(colors.fill);
    paintStem(painter, slot, kHigh, kLow, colorOr(colors.line, dataSet(kLow).style().edgeColor));
    if (isNoValue(open)) return;

    // So narrow a body is all edge, and would not show whether the price rose.
    const bool isNarrow = slot.left == slot.center || slot.right == slot.center;
    // A slot of three pixels, with one on each side of the centre, is not narrow, as a column of
    // fill fits between its edges.
    const int edgeColor = isNarrow ? kSameAsMainColor : colorOr(colors.line, dataSet(kHigh).style().edgeColor);
    // Starts at the open, so the first two radii round that end, whichever way the price went.
    painter.drawBox({slot.left, yCoorOf(open)}, {slot.right, yCoorOf(close)}, edgeColor);
}

}  // namespace

std::unique_ptr<HLOCLayer> makeHLOCLayer() { return std::make_unique<HLOCLayerImpl>(); }

std::unique_ptr<CandleStickLayer> makeCandleStickLayer() { return std::make_unique<CandleStickLayerImpl>(); }

}  // namespace plotwerk
