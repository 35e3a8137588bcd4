#include "text/format/json_builder.h"

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/utf8.h"

namespace plotwerk {
namespace {

constexpr int kSignificantDigits = 20;

void appendStringCharacter(std::string& out, wchar_t c) {
    if (c == '\n') {
        out += "\\n";
    } else if (c >= ' ' && c < 128) {
        if (c == '"' || c == '\\') out += '\\';
        out += static_cast<char>(c);
    } else {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789abcdef"[c >> shift & 0xF];
    }
}

}  // namespace

JSONBuilder& JSONBuilder::val(DoubleArray numbers) {
    startArray();
    for (const double number : numbers) val(number);
    return endArray();
}

JSONBuilder& JSONBuilder::add(const char* json) {
    text_ += json ? json : "null";
    return *this;
}

JSONBuilder& JSONBuilder::add(char c) {
    text_ += c;
    return *this;
}

JSONBuilder& JSONBuilder::add(double number) {
    if (!isUsableValue(number)) return add("null");
    nqv::appendGeneral(text_, number, kSignificantDigits);
    return *this;
}

JSONBuilder& JSONBuilder::add(int number) { return add(std::to_string(number).c_str()); }

JSONBuilder& JSONBuilder::addQuotedString(const char* text) {
    if (!text) return add("null");
    add('"');
    for (const wchar_t c : nqv::toWCS(text)) appendStringCharacter(text_, c);
    return add('"');
}

JSONBuilder& JSONBuilder::addDelimiter() {
    if (!skipNextDelimiter_) add(',');
    return enableNextDelimiter();
}

JSONBuilder& JSONBuilder::disableNextDelimiter() {
    skipNextDelimiter_ = true;
    return *this;
}

JSONBuilder& JSONBuilder::enableNextDelimiter() {
    skipNextDelimiter_ = false;
    return *this;
}

}  // namespace plotwerk
