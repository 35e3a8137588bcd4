#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/array_view.h"

namespace plotwerk {

class Formatter;
class KVParser;

/// Columns of texts or numbers that a program attaches to a chart or layer for its label templates. They are numbered
/// from 0 in the order added, and referred to as:
///
///     {fieldN} {diFieldN}   column N, at the data item
///     {dsFieldN}            column N, at the data set
///     {dsdiFieldN}          column N + data set, at the data item
class ExtraFields {
public:
    /// Append a copy of the column; a null text is the empty one.
    void add(StringArray texts);
    void add(DoubleArray numbers);

    /// Resolves the parser's current field if `name` refers to one of the columns, and says whether it does. Beyond a
    /// column's end a text is empty, and a number leaves the placeholder as it is written.
    bool formatAttr(KVParser& parser, const Formatter& formatter, int dataSet, int dataItem,
                    std::string_view name) const;

private:
    using Texts = std::vector<std::string>;
    using Numbers = std::vector<double>;
    using StringOrDoubleArray = std::variant<Texts, Numbers>;

    std::vector<StringOrDoubleArray> columns_;
};

}  // namespace plotwerk
