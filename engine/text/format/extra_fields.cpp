#include "text/format/extra_fields.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

struct FieldReference {
    int column = -1;  ///< Negative when the name refers to no column.
    int row = 0;
};

FieldReference parseReference(std::string_view name, int dataSet, int dataItem) {
    if (const int n = getAttrIndex(name, "dsField"); n >= 0) return {n, dataSet};
    if (const int n = getAttrIndex(name, "diField"); n >= 0) return {n, dataItem};
    if (const int n = getAttrIndex(name, "field"); n >= 0) return {n, dataItem};
    if (const int n = getAttrIndex(name, "dsdiField"); n >= 0) return {clampToInt(int64_t{n} + dataSet), dataItem};
    return {};
}

}  // namespace

void ExtraFields::add(StringArray texts) { columns_.emplace_back(copyTexts(texts)); }

void ExtraFields::add(DoubleArray numbers) { columns_.emplace_back(numbers.toVector()); }

bool ExtraFields::formatAttr(KVParser& parser, const Formatter& formatter, int dataSet, int dataItem,
                             std::string_view name) const {
    const auto [index, row] = parseReference(name, dataSet, dataItem);
    if (!hasIndex(columns_, index)) return false;

    const StringOrDoubleArray& column = columns_[index];
    if (const Texts* texts = std::get_if<Texts>(&column)) {
        parser.replaceAttr(hasIndex(*texts, row) ? (*texts)[row].c_str() : "");
    } else if (const Numbers& numbers = std::get<Numbers>(column); hasIndex(numbers, row)) {
        parser.replaceNumberOrDate(formatter, numbers[row]);
    }
    return true;
}

}  // namespace plotwerk
