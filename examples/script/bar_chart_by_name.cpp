// Draws a bar chart through the script interface, as a binding to another language would.
#include <cstdio>

#include "binding.h"

int main(int argc, char** argv) try {
    using namespace binding;
    constexpr int kTransparent = static_cast<int>(0xFF000000);

    // A name has no defaults: every argument is given.
    const Value chart = run({"XYChart.create", 480, 300, 0xFFFFFF, kTransparent, 0});
    run({"XYChart.setPlotArea", chart, 50, 40, 400, 220, kTransparent, -1, kTransparent, 0xDDDDDD, kTransparent});
    run({"XYChart.addTitle", chart, "Orders per weekday", "bold", 12, 0x333333, kTransparent, kTransparent});
    run({"XYChart.addBarLayer", chart, Reals{85, 156, 179, 211, 123}, 0x3B7DD8, "", 0});
    run({"Axis.setLabels", run({"XYChart.xAxis", chart}), Texts{"Mon", "Tue", "Wed", "Thu", "Fri"}});

    const Value isWritten = run({"XYChart.makeChart", chart, argc > 1 ? argv[1] : "orders.png"});
    run({"XYChart.destroy", chart});
    return std::get<bool>(isWritten) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
