// Scripts as a browser's script engine reads them: node runs them, and texts cross into and out of them as hex, so
// that none of our own escaping stands between a test and what it checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/system.h"

namespace plotwerk::test {

/// Texts that a script string cannot hold as they are (line breaks, the line and paragraph separators, other control
/// characters), the characters that script strings always escaped, an escape written out, a character beside the
/// separators, and character references, which the browser decodes in an attribute before a script there runs. None
/// holds the bytes that separate the records of a viewer's state.
inline std::vector<std::string> scriptBreakingTexts() {
    const std::string lineSeparator = "\xE2\x80\xA8";
    const std::string paragraphSeparator = "\xE2\x80\xA9";
    return {"a\nb", "a\rb",   "a\r\nb", "a" + lineSeparator + "b", "a" + paragraphSeparator + "b", "\x01\x1D\x7F",
            "a\tb", "'\"\\>", "\\x0d",  "\xE2\x80\xA7\xC3\xA9",    "&#39;);go(&#39;x&#39;);//",    "&amp;&#x22&quot;"};
}

/// A script function that decodes the character references in an attribute value, as the HTML parser does before a
/// script in the attribute runs: numeric ones, with or without their semicolon, those named for the characters that
/// HTML escapes, and those named for a tab, a line feed and a colon, which can spell out a link's scheme. A number that
/// is 0, a surrogate or past the last code point stands for U+FFFD.
inline constexpr std::string_view kDecodeAttribute =
    "const referenced = (n) => n === 0 || n > 0x10ffff || (n >= 0xd800 && n <= 0xdfff) ? '\\ufffd'\n"
    "                                                                                 : String.fromCodePoint(n);\n"
    "const decodeAttribute = (s) =>\n"
    "  s.replace(/&(?:#(\\d+);?|#[xX]([0-9a-fA-F]+);?|(amp|lt|gt|quot|apos|Tab|NewLine|colon);)/g,\n"
    "  (_, decimal, hex, name) => name ? {amp: '&', lt: '<', gt: '>', quot: '\"', apos: \"'\", Tab: '\\t',\n"
    "                                    NewLine: '\\n', colon: ':'}[name]\n"
    "                                  : referenced(decimal ? Number(decimal) : parseInt(hex, 16)));\n";

/// A script expression for the bytes of a UTF-8 text.
inline std::string scriptTextOf(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string hex;
    for (const char c : text) hex.append(1, kHexDigits[(c >> 4) & 0xF]).append(1, kHexDigits[c & 0xF]);
    return "Buffer.from('" + hex + "', 'hex').toString()";
}

/// A script function that writes a text as the hex of its UTF-8 bytes, one text a line.
inline constexpr std::string_view kWriteHexLine =
    "const writeHexLine = (text) => process.stdout.write(Buffer.from(String(text)).toString('hex') + '\\n');\n";

/// The bytes of a hex text written by `writeHexLine`.
inline std::string bytesOfHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::strtol(std::string(hex.substr(i, 2)).c_str(), nullptr, 16));
    }
    return bytes;
}

/// Runs a script and gives what it wrote; a script that does not compile or throws fails the test.
inline std::string runScript(const std::string& script) {
    const CommandResult result = runCommand("node " + writeScratchFile("check.js", script));
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
}

}  // namespace plotwerk::test
