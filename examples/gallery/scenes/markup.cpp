/*
 * Shows mark-up inside text, first in a wrapped note and then in a table of greetings in several
 * scripts. The table takes its look in layers, from the whole table through columns and rows down
 * to single cells.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

/// The default fonts have Hebrew but no Arabic.
const std::string kArabicFont = "<*font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf*>";

Value draw(Host& host) {
    Value chart = newChart(host, "KVMultiChartTQZ", "Text with mark-up",
                           "Any title, label or cell can mix fonts, sizes, colours and scripts");

    const Value note =
        chart.call("addText", 28, 88,
                   "Text can be <*font=bold*>bold<*/font*>, <*font=italic*>italic<*/font*>, "
                   "<*font,underline=1*>underlined<*/font*>, "
                   "<*font,color=F0527A*>coloured<*/font*> or <*font,size=17*>large<*/font*>. It has subscripts for "
                   "CO<*font,sub*>2<*/font*> and superscripts for km<*font,super*>2<*/font*>, and it wraps when it "
                   "reaches the width that it was given.",
                   "normal", 12, kInk);
    note.call("setBackground", kMist, kTransparent);
    note.call("setRoundedCorners", 8);
    note.call("setMargin", 16);
    note.call("setWidth", 664);

    // Row 0 is the heading. A new row also needs a larger count in addTable and in the loop below,
    // and the right-to-left rows are picked by number.
    const std::vector<Texts> rows{
        {"Language", "Greeting", "In a sentence"},
        {"German", "Grüß Gott", "Der Umsatz stieg um 12 %"},
        {"Greek", "Καλημέρα", "Οι πωλήσεις αυξήθηκαν 12%"},
        {"Ukrainian", "Добрий день", "Продажі зросли на 12%"},
        {"Hebrew", "שלום עולם", "המכירות עלו ב-12% השנה"},
        {"Arabic", kArabicFont + "مرحبا بالعالم", kArabicFont + "ارتفعت المبيعات 12% هذا العام"},
    };
    const Value table = chart.call("addTable", 28, 184, kTopLeft, 3, 6);
    const Value cells = table.call("getStyle");
    cells.call("setFontSize", 12);
    cells.call("setFontColor", kInk);
    cells.call("setBackground", kTransparent, kRule);
    cells.call("setMargin", 16, 16, 10, 10);
    cells.call("setAlignment", kLeft);
    // The widths add up to 663, so the table is nearly as wide as the note above it, at 664.
    for (const int column : {0, 1, 2}) table.call("getColStyle", column).call("setWidth", column == 2 ? 303 : 180);
    for (int row = 0; row < 6; ++row) {
        // The table takes column before row, the reverse of the index order in rows.
        for (int column = 0; column < 3; ++column) table.call("setText", column, row, rows[row][column]);
    }
    const Value heading = table.call("getRowStyle", 0);
    heading.call("setFontStyle", "bold");
    heading.call("setFontColor", kWhite);
    heading.call("setBackground", kBlue, kBlue);
    // Rows 4 and 5 hold Hebrew and Arabic, which read from the right. Column 0 keeps its English
    // names on the left.
    for (const int row : {4, 5}) {
        for (const int column : {1, 2}) table.call("getCell", column, row).call("setAlignment", kRight);
    }
    return chart;
}

const Scene scene(Section::kAxesAndText, "Mark-up, tables and right-to-left text", draw);

}  // namespace
}  // namespace plotwerk::gallery
