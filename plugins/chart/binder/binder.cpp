/*
 * Carries out the rule for a nil argument, and moves numbers between KVArrayTQZ objects and plain
 * arrays, in both directions.
 */
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {

void handleMissing(const Rule& rule) {
    if (rule.ifMissing == Rule::kDoNothing) throw NothingToDo{};
    if (rule.ifMissing == Rule::kRaise) throw HostError{kNilObjectException, rule.message.characters, rule.errorNumber};
}

DoubleArray valuesOf(const Instance* array) {
    DoubleArray values;
    if (array) CArrayMath_result(array->wrapper().as<ArrayMath>(), &values.data, &values.len);
    return values;
}

HostObject NewArrayMathTQZ(DoubleArray values) {
    // No values give a nil object, not an empty array.
    if (values.empty()) return nullptr;
    ArrayMath* const array = CArrayMath_create(values.data, values.len);
    return Instance::create(abc::Wrapper(array), own(array));
}

}  // namespace plotwerk::plugin
