/* cc bar_chart.c $(pkg-config --cflags --libs plotwerk) */
#include <plotwerk/plotwerk.h>

int main(int argc, char** argv) {
    /* The literal does not fit a signed 32-bit int, so the cast keeps its bits as a negative
       number. */
    const int transparent = (int)0xFF000000;
    const double orders[] = {85, 156, 179, 211, 123};
    const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};

    XYChart* chart = CXYChart_create(480, 300, 0xFFFFFF, transparent, 0);
    BaseChart* base = XYChart2BaseChart(chart);
    CXYChart_setPlotArea(chart, 50, 40, 400, 220, transparent, -1, transparent, 0xDDDDDD, transparent);
    CBaseChart_addTitle(base, "Orders per weekday", "bold", 12, 0x333333, transparent, transparent);
    CXYChart_addBarLayer(chart, orders, 5, 0x3B7DD8, "", 0);
    /* Labels and bars pair up by position, so both arrays and both counts of 5 must change
       together. */
    CAxis_setLabels(CXYChart_xAxis(chart), days, 5);

    /* The result is kept because the chart is destroyed before the exit code is formed. */
    const bool written = CBaseChart_makeChart(base, argc > 1 ? argv[1] : "orders.png");
    CBaseChart_destroy(base);
    return written ? 0 : 1;
}
