/*
 * Checks how template texts with fields, escapes and inline expressions turn into output, and that
 * a field's value cannot change the script, link or attribute around it. The helpers feed two
 * fields, value and label, through expandTemplate, and tables of cases compare the results with
 * literal strings. Where the right answer depends on a browser, a test builds a JavaScript
 * program, runs it and checks what it prints. Random templates compare prepared with unprepared
 * expansion and look for crashes.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "support/chart_time.h"
#include "support/script_reading.h"
#include "support/system.h"
#include "text/format/escaping.h"
#include "text/format/expression.h"
#include "text/format/extra_fields.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

using enum KVParser::Flag;

/// Expands the template that the parser starts, with the fields "value" and "label".
std::string expandFrom(KVParser parser, const char* label, double value = 0.1234,
                       const Formatter& formatter = Formatter()) {
    // The callback answers through the parser it is handed, not the outer one of the same name,
    // which has been moved from. For an unknown name it does nothing, and the field stays in the
    // output as written.
    return expandTemplate(std::move(parser), formatter, [&](KVParser& parser, std::string_view name) {
        if (name == "value") parser.replaceNumber(formatter, value);
        if (name == "label") parser.replaceAttr(label);
    });
}

std::string expand(const std::string& text, int flags, const char* label = "", double value = 0.1234,
                   const Formatter& formatter = Formatter()) {
    return expandFrom(KVParser(text.c_str(), flags), label, value, formatter);
}

struct TemplateCase {
    const char* text;
    int flags;
    const char* label;
    const char* result;
};

void expectExpansions(std::initializer_list<TemplateCase> cases) {
    for (const auto& [text, flags, label, result] : cases) EXPECT_EQ(expand(text, flags, label), result) << text;
}

TEST(Expression, Evaluates) {
    // Expressions must be read with a decimal point even under a locale that uses a comma:
    // 1.5e-3*1000 has to give 1.5.
    const test::DecimalCommaLocale locale;
    // The operator ^ ranks with * and groups from the left, so 2*3^2 is 6^2 = 36 and 2^3^2 is 8^2
    // = 64, while a leading minus binds tighter and makes -2^2 equal 4. Division by zero gives a
    // huge finite number, except 0/0, which gives 1. Broken input still yields a number: abc
    // counts as zero, the 3 in (2)3*4 is skipped to leave 2*4 = 8, and a stray bracket ends 1)+5
    // at 1.
    const std::pair<const char*, double> cases[] = {
        {"2+3*4", 14},  {"2*3^2", 36},        {"2^3^2", 64},       {"-2^2", 4},    {"1+2+3", 6},    {"10-2-3", 5},
        {"(1+2+3)", 6}, {"1-(2-3)", 2},       {"-(1+2)*2", -6},    {"2*(3+4", 14}, {" 2 *\t3 ", 6}, {"1e+2+1", 101},
        {"-7%3", -1},   {"5/0", 1.79e308},    {"-5/0", -1.79e308}, {"0/0", 1},     {"", 0},         {"abc+1", 1},
        {"3--2", 5},    {"1.5e-3*1000", 1.5}, {"(2)3*4", 8},       {"1)+5", 1}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Expression::evaluate(text), value) << text;
}

TEST(Expression, OperandsNestedTooDeeplyAreZero) {
    const auto nested = [](int depth) { return std::string(depth, '(') + "7" + std::string(depth, ')') + "+1"; };
    // With 200 levels the operand still counts, giving 7+1 = 8. One level more turns it into 0,
    // but the +1 behind the brackets is still added. Half a million levels must end the same way
    // without exhausting the stack.
    EXPECT_EQ(Expression::evaluate(nested(200)), 8);
    EXPECT_EQ(Expression::evaluate(nested(201)), 1);
    EXPECT_EQ(Expression::evaluate(nested(500000)), 1);
}

TEST(Template, ReplacesFieldsAndEvaluatesExpressions) {
    const test::DecimalCommaLocale locale;
    // Fields go in before expressions are worked out: {={value}*100|1} becomes 0.1234*100 = 12.34
    // and prints as 12.3, and a label of {=1+1} is itself evaluated to 2. Inserted text is not
    // searched for fields again, so a label of {value} stays. Ampersands delimit fields only under
    // kOldDelimiters, where braces keep working.
    expectExpansions({{"a {value|2} b {label}", kPlainText, "L", "a 0.12 b L"},
                      {"{other} {value|1} {value", kPlainText, "", "{other} 0.1 {value"},
                      {"{label}{", kPlainText, "{value}", "{value}{"},
                      {"{={value}*100|1}% of {value}", kPlainText, "", "12.3% of 0.1234"},
                      {"{ \t=1+2}{=2*(3+4)}", kPlainText, "", "314"},
                      {"{label}", kPlainText, "{=1+1}", "2"},
                      {"{=1+2", kPlainText, "", "{=1+2"},
                      {"&value|2&", kPlainText, "", "&value|2&"},
                      {"&value|2& &label&", kOldDelimiters, "L", "0.12 L"},
                      {"&a{value}&", kOldDelimiters, "", "&a0.1234&"},
                      {"{escape_url|1}", kPlainText, "", "{escape_url|1}"}});
}

TEST(Template, NegativeFieldsKeepTheirSignInsideExpressions) {
    Formatter formatter;
    // The field must enter the expression as a plain -1000.5, not in this format, or the evaluator
    // could misread its marks. Only the result, 999.5, is formatted.
    formatter.setNumberFormat('.', ',', '~');
    EXPECT_EQ(expand("{={value}+2000}", kPlainText, "", -1000.5, formatter), "999,5");
}

TEST(Template, EscapesValuesForTheirPlace) {
    // The template's own quotes stay and only inserted text is escaped, including the result of an
    // expression, as the separator in 1'000 shows. Where mark-up is removed, a br tag leaves a
    // space, other tags leave nothing and an unclosed tag swallows the rest. Under URL escaping a
    // quote becomes an HTML reference instead of a percent code. Keywords switch an escape on or
    // off from their place onwards.
    expectExpansions(
        {{"'{label}'", kEscapeHtml, "<'\"&amp;>", "'<&#39;&#34;&amp;&#62;'"},
         {"a?x={label}", kEscapeUrl, "a b&c%?+=#'", "a?x=a%20b%26c%25%3F%2B%3D%23&#39;"},
         {"v={label}", kEscapeUrl, "a\tb\nc\r\x7f", "v=a%09b%0Ac%0D%7F"},
         {"{label}", kEscapeScript, "'\"\n\\&", "\\'\\\"\\n\\\\\\x26"},
         {"{label}", kPlainText, "A<*br*>'B", "A<*br*>'B"},
         {"{label}", kEscapeHtml, "A<*br*><*color=ff0000*>B<<*C<*open", "A B<*C"},
         {"{escape_url}{label}{noescape_url} {label}", kPlainText, "a b", "a%20b a b"},
         {"{noescape_html}{label}{noescape_kvml}{label}", kEscapeScript | kEscapeHtml, "<*b*>'", "'<*b*>'"},
         {"{escape_kvml}{escape_js}{escape_html}{label}", kPlainText, "<*b*>'", "\\&#39;"},
         {"{=1000|0'}", kEscapeHtml, "", "1&#39;000"}});
}

TEST(Template, ValuesCannotBreakOutOfScriptsOrAttributes) {
    // A link that starts with javascript:, in capitals or not, is escaped as a script even under
    // kEscapeUrl, so its space stays. Ampersand and percent become \x26 and \x25, because the
    // browser decodes references and percent codes before it runs the link and would turn them
    // back into quotes. In the last case the label lands in an expression, which puts out just 4*2
    // = 8.
    expectExpansions({{"JavaScript:f('{label}')", kEscapeUrl, "a b');x('", "JavaScript:f('a b\\&#39;);x(\\&#39;')"},
                      {"javascript:f('{label}')", kEscapeUrl, "&#39;%27", "javascript:f('\\x26#39;\\x2527')"},
                      {"title='{={label}*2}'", kEscapeHtml, "4}' onclick='x", "title='8'"}});
}

TEST(Template, ScriptValuesReadBackAsTheSameText) {
    const std::vector<std::string> texts = test::scriptBreakingTexts();
    struct Place {
        const char* name;
        int flags;
        const char* pattern;
        const char* read;  ///< How the browser reads the value back from the text.
    };
    constexpr int kInAttribute = kEscapeScript | kEscapeHtml;
    // Each read names a function of the script built below that undoes what a browser undoes in
    // that place. The plain link is cut after 11 characters, the length of javascript:. The
    // entries read by inLink pass through the URL parser first, because what stands before their
    // script has no fixed length or spelling.
    const Place places[] = {
        {"string", kEscapeScript, "go('{label}')", "inScript((s) => s)"},
        {"double-quoted string", kEscapeScript, "go(\"{label}\")", "inScript((s) => s)"},
        {"attribute", kInAttribute, "go('{label}')", "inScript(decodeAttribute)"},
        {"link", kEscapeUrl, "javascript:go('{label}')",
         "inScript((s) => decodePercents(decodeAttribute(s).slice(11)))"},
        {"link after spaces", kEscapeUrl, "  javascript:go('{label}')", "inLink"},
        {"link after controls", kEscapeUrl, "\x01\x1f\njavascript:go('{label}')", "inLink"},
        {"link after keywords", kEscapeUrl, "{escape_url}{noescape_kvml}javascript:go('{label}')", "inLink"},
        {"link by a keyword", kEscapeHtml, "{escape_url}JavaScript:go('{label}')", "inLink"},
        {"link with references", kEscapeUrl, "&Tab;java&#115;crip&#x74&colon;go('{label}')", "inLink"},
        {"query", kEscapeUrl, "http://host/page?v={label}", "inQuery"}};

    // Reports each text that holds a raw control character or line break in a script, does not compile or reads back
    // otherwise.
    std::string script = std::string(test::kDecodeAttribute) +
                         "const go = (value) => value;\n"
                         "const decodePercents = (s) =>\n"
                         "  s.replace(/%([0-9a-f]{2})/gi, (_, hex) => String.fromCharCode(parseInt(hex, 16)));\n"
                         "const inScript = (decode) => (s) => {\n"
                         "  if (/[\\0-\\x1f\\x7f\\u2028\\u2029]/.test(s)) throw 'raw';\n"
                         "  return eval(decode(s));\n"
                         "};\n"
                         "const inQuery = (s) => new URL(decodeAttribute(s)).searchParams.get('v');\n"
                         "const inLink = (s) => {\n"
                         "  const url = new URL(decodeAttribute(s), 'http://host/');\n"
                         "  if (url.protocol !== 'javascript:') throw 'runs no script';\n"
                         "  const source = Buffer.from(decodePercents(url.href.slice(11)), 'latin1').toString();\n"
                         "  return inScript((s) => s)(source);\n"
                         "};\n"
                         "const check = (name, text, read, expected) => {\n"
                         "  let value;\n"
                         "  try { value = read(text); } catch (error) { console.log(name + ': ' + error); return; }\n"
                         "  if (value !== expected) console.log(name + ': reads ' + JSON.stringify(value));\n"
                         "};\n";
    // In the script, go returns its argument, so evaluating an expanded call yields the value the
    // browser would see. The index in the name tells which text failed.
    for (const Place& place : places) {
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            script += "check('" + std::string(place.name) + " " + std::to_string(i) + "', " +
                      test::scriptTextOf(expand(place.pattern, place.flags, texts[i].c_str())) + ", " + place.read +
                      ", " + test::scriptTextOf(texts[i]) + ");\n";
        }
    }
    const std::string withNul("a\0b", 3);  // No template value holds one, but the escaping does not rely on that.
    // The escape function is called directly, because expand takes its label as a C string and
    // would cut it at the NUL.
    script += "check('NUL', " + test::scriptTextOf("go('" + escapeForScript(withNul, ScriptIn::kScript) + "')") +
              ", inScript((s) => s), " + test::scriptTextOf(withNul) + ");\n";
    EXPECT_EQ(test::runScript(script), "");
}

// Links whose own text, not a value, makes them scripts or not.
TEST(Template, EscapesValuesAsInAScriptExactlyInTheLinksThatTheBrowserRuns) {
    // The table holds no verdicts, since the URL parser gives them below. It drops tabs and line
    // breaks inside the scheme and trims controls and spaces in front, but a form feed inside the
    // name or a no-break space in front spoils the scheme. The reference &#x1000006a; is out of
    // range and must not be cut down to its last byte, 6a, which is the letter j.
    const char* const links[] = {"javascript:go({label})",
                                 " \x01\x1f\tjavascript:go({label})",
                                 "{escape_url}javascript:go({label})",
                                 "{noescape_kvml}javascript:go({label})",
                                 "{noescape_html|}{escape_url}\x0b JAVA{escape_js}SCRIPT:go({label})",
                                 "jav\ta\nscr\ript:go({label})",
                                 "&#x6A;ava&#0115cript&#58;go({label})",
                                 "&#10;&NewLine;&#X4a;avascript:go({label})",
                                 "java&Tab;script&colon;go({label})",
                                 "javascript:{noescape_url}go({label})",
                                 "java script:go({label})",
                                 "java\x0cscript:go({label})",
                                 "\xC2\xA0javascript:go({label})",
                                 "&nbsp;javascript:go({label})",
                                 "&#0;javascript:go({label})",
                                 "&#x1000006a;avascript:go({label})",
                                 "javascript&#58go({label})",
                                 "vbscript:go({label})",
                                 "{=1}javascript:go({label})",
                                 "javascript",
                                 "details?x={label}",
                                 "http://host/javascript:?x={label}"};
    std::string script = std::string(test::kDecodeAttribute) + std::string(test::kWriteHexLine);
    // The label is empty here, so the verdict rests on the link's own text. Results come back one
    // per line in table order, and the loop further down relies on that order.
    for (const char* link : links) {
        script += "writeHexLine(new URL(decodeAttribute(" + test::scriptTextOf(expand(link, kEscapeUrl, "")) +
                  "), 'http://host/').protocol === 'javascript:');\n";
    }
    const std::string read = test::runScript(script);
    size_t at = 0;
    for (const char* link : links) {
        const size_t end = read.find('\n', at);
        const bool runsScript = test::bytesOfHex(read.substr(at, end - at)) == "true";
        at = end + 1;
        // A quote tells the two escapes apart: in a script it gets a backslash before its
        // reference, in a plain URL the reference alone.
        const bool escapedAsScript = expand(link, kEscapeUrl, "'").find("\\&#39;") != std::string::npos;
        EXPECT_EQ(escapedAsScript, runsScript) << testing::PrintToString(link);
    }
}

// An image map prepares its templates once and expands them for each of its areas.
TEST(Template, APreparedTemplateExpandsAsItsTextEveryTime) {
    std::vector<std::string> templates = {"",
                                          "title='{label} {value|2}%'",
                                          "onclick='show({label})' title='{label}: {value}'",
                                          "show.php?k=v&x={label}&v={value}",
                                          "javascript:go('{label}')",
                                          " \x01\tjavascript:go({label})",
                                          "{escape_url}{noescape_kvml}JavaScript:go('{label}')",
                                          "{noescape_html|}{escape_url}\x0b JAVA{escape_js}SCRIPT:go({label})",
                                          "&Tab;java&#115;crip&#x74&colon;go('{label}')",
                                          "javascript:{noescape_url}go({label})",
                                          "{=1}javascript:go({label})",
                                          "{ \t={value}*100|1}javascript:{label}",
                                          "&label&javascript:&value|1&",
                                          "{label}javascript:go()",
                                          "java{label}script:go()",
                                          "javascript",
                                          "{escape_html}{noescape_html}{escape_js}'{label}'{noescape_js}{label}",
                                          "{label}{",
                                          "{=1+2"};
    const char* pieces[] = {"{", "}",   "&",     "|",     "=",          " ", "\t",
                            "'", "{ =", "label", "value", "javascript", ":", "&#106;"};
    const char* directives[] = {"{escape_url}", "{escape_js}", "{noescape_js}", "{noescape_html}"};
    std::mt19937 random(2);
    for (int round = 0; round < 400; ++round) {
        std::string text = directives[random() % std::size(directives)];
        // Pieces can land anywhere, even inside the directive, and the + 1 makes the end of the
        // text a possible position too.
        for (int i = 0; i < 8; ++i) text.insert(random() % (text.size() + 1), pieces[random() % std::size(pieces)]);
        templates.push_back(text);
    }
    const char* const labels[] = {"", "L", "a b'\"&%?\n\\", "{label}", "javascript:x", "<*br*>}{=1+1}", "\xE2\x80\xA8"};

    for (const std::string& text : templates) {
        for (int flags = 0; flags < 16; ++flags) {
            // One prepared template is started again for each label, so state left behind by one
            // expansion would spoil the next. With 419 templates, 16 flag values and 7 labels this
            // makes 46928 comparisons.
            const PreparedTemplate prepared(text.c_str(), flags);
            for (const char* label : labels) {
                ASSERT_EQ(expandFrom(prepared.start(), label), expand(text, flags, label))
                    << testing::PrintToString(text) << " with flags " << flags << " and "
                    << testing::PrintToString(label);
            }
        }
    }
}

// The random loop checks no results and passes when no mix crashes the expansion. Each text is
// also its own label, so delimiters arrive through the value as well.
TEST(Template, SurvivesAnyMixOfDelimitersAndLongTexts) {
    const char* pieces[] = {"{", "}", "&", "|",     "=",     " ",  "(",    ")",
                            "-", "e", "1", "value", "label", "\\", "\xC3", "<*"};
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += pieces[random() % std::size(pieces)];
        expand(text, round % 16, text.c_str());
    }
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "{={label}}";
    EXPECT_EQ(expand(many, kOldDelimiters, "7"), std::string(20000, '7'));
}

TEST(Template, ReadsTheIndexOfAFieldName) {
    // Digits after the prefix are read up to the first other character. Without digits the index
    // is -1, a name that lacks the prefix gives -2, and a number too large for an int stops at the
    // greatest one.
    const std::pair<const char*, int> cases[] = {{"value12x", 12}, {"value0", 0}, {"value", -1},
                                                 {"valueX", -1},   {"valu", -2},  {"value99999999999", 2147483647}};
    for (const auto& [name, index] : cases) EXPECT_EQ(getAttrIndex(name, "value"), index) << name;
}

TEST(ExtraFields, AreAddressedByDataSetAndItem) {
    const double midnight = test::timeOf(2015, 3, 7);
    const char* texts[] = {"a", nullptr, "c"};
    // 50709 seconds are 14 hours, 5 minutes and 9 seconds. A time at midnight prints as a date
    // alone, the other one with its clock time.
    const double numbers[] = {midnight, midnight + 50709, 2.5};
    ExtraFields fields;
    fields.add(texts);
    fields.add(numbers);

    const Formatter formatter;
    const auto expandAt = [&](const char* text, int dataSet, int item) {
        return expandTemplate(text, 0, formatter, [&](KVParser& parser, std::string_view name) {
            if (!fields.formatAttr(parser, formatter, dataSet, item, name)) parser.replaceAttr("?");
        });
    };
    // Here field0 and diField1 pick by item, dsField0 picks by data set, and dsdiField0 adds the
    // data set to the field number: 0+0 is field 0, read at item 2. In the next line the data set
    // is 1, so the same name means field 1 at item 0.
    EXPECT_EQ(expandAt("{field0} {diField1|2} {dsField0} {dsdiField0}", 0, 2), "c 2.50 a c");
    EXPECT_EQ(expandAt("{dsdiField0}; {dsField1}; {field1|yy}", 1, 0), "Mar 07, 2015; Mar 07, 2015 14:05:09; 15");
    // A null text and an item past the end of the texts print as nothing, while an item past the
    // end of the numbers leaves the field as written. Neither gives a question mark, because the
    // field itself exists.
    EXPECT_EQ(expandAt("[{dsField0}{field0}] {field1}", 1, 3), "[] {field1}");
    EXPECT_EQ(expandAt("{field}{fieldX}{field2}{field-1}{dsdiField0}", -1, 0), "?????");
}

}  // namespace
}  // namespace plotwerk
