// Label templates with their expressions, and the formats of numbers and dates. The first byte chooses the escaping.
#include <cmath>

#include "base/numeric.h"
#include "fuzz/support/target.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk::fuzz {

void run(std::string_view input) {
    // The list mixes zero, ordinary and tiny numbers with the double's limits: 5e-324 is the
    // smallest subnormal and -1.79e308 lies near the lowest finite value.
    constexpr double kValues[] = {0, -1234567.891, 0.00042, 63e9, 5e-324, -1.79e308, kNoValue, INFINITY, NAN};
    constexpr int kAllFlags = 15;
    // Both `substr(1)` and `input[0]` need a first byte; on an empty view `substr(1)` would throw.
    if (input.empty()) return;
    std::string text(input.substr(1));

    const Formatter formatter;
    for (const double value : kValues) formatter.format(text.c_str(), value);
    // The mask keeps the low four bits, so a first byte of 0x41 passes flags of 1.
    expandTemplate(text.c_str(), input[0] & kAllFlags, formatter, [&](KVParser& parser, std::string_view name) {
        if (name == "label") {
            parser.replaceAttr(text);
        } else if (const int index = getAttrIndex(name, "value"); index >= 0) {
            // The remainder keeps any index inside the nine values: 10 picks the second.
            parser.replaceNumberOrDate(formatter, kValues[index % std::size(kValues)]);
        }
    });
    urlJoin(text.c_str(), combineQuery(stripNoneMarks(text.c_str()).c_str(), "x={x}").c_str());
    decodeNumericCharRefs(text);
}

}  // namespace plotwerk::fuzz
