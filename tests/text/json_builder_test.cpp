/*
 * Checks that chained calls give valid JSON, with separators supplied by the builder.
 */
#include "text/format/json_builder.h"

#include <gtest/gtest.h>

#include "base/numeric.h"
#include "support/system.h"

namespace plotwerk {
namespace {

TEST(JSONBuilder, SeparatesMembersAndWritesNumbersWhateverTheLocale) {
    const test::DecimalCommaLocale locale;
    JSONBuilder json;
    // Numbers keep up to 20 significant digits; the missing, undefined and infinite values become
    // null.
    json.startObj().av("a", 1).av("b", std::vector<double>{0.1, 1e21, kNoValue, NAN, INFINITY});
    // A numeric name is written as a quoted string.
    json.attr(2.5).startArray().startObj().endObj().val(nullptr).endArray().av("c", "x").endObj();
    EXPECT_STREQ(json.toString(),
                 R"({"a":1,"b":[0.10000000000000000555,1e+21,null,null,null],"2.5":[{},null],"c":"x"})");
}

TEST(JSONBuilder, WritesStringsInAscii) {
    // A character above 0xFFFF becomes two escapes, its surrogate pair.
    EXPECT_STREQ(JSONBuilder().val("\"\\\n\té😀").toString(), R"("\"\\\n\u0009\u00e9\ud83d\ude00")");
}

}  // namespace
}  // namespace plotwerk
