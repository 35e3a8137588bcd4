/*
 * Scores each overload against the arguments, then calls the chosen function through libffi.
 * `findMethod` ranks candidates by `misfit`, and `invoke` pushes the receiver, a property's
 * parameter and the arguments, in that order, into a `Frame`. `toCell` turns each argument into an
 * eight-byte cell, and `fromCell` turns the result and by-reference arguments back into values.
 * The `Frame` owns the locks of the cells it converted and releases them when it goes, also when
 * an exception leaves `invoke`.
 */
#include "host/call.h"

#include <ffi.h>

#include <cstring>
#include <list>

#include "base/strings.h"
#include "host/objects.h"

namespace plotwerk::host {
namespace {

// How badly an argument suits a parameter.
constexpr int kExact = 0;
constexpr int kWidened = 1;
constexpr int kReinterpreted = 2;
// Penalties are added up, so this must exceed any sum of usable ones. One unfit argument then
// rules out the whole overload, because `findMethod` accepts only sums below it.
constexpr int kUnfit = 1000;

template <class T>
bool holds(const Value& value) {
    return std::holds_alternative<T>(value.data());
}

int misfit(const Value& value, const Type& type) {
    // Nil suits arrays and objects, which can be null, but no number, boolean, colour or string.
    if (value.isNil()) return type.isArray || type.kind == Type::kObject ? kExact : kUnfit;
    if (type.isArray) {
        if (!holds<Value::List>(value)) return kUnfit;
        const Type elementType = type.element();
        int worst = kExact;
        // A list is as bad as its worst element: an integer and a double passed for doubles score
        // `kWidened`, not a sum. An empty list suits any element type.
        for (const Value& element : value.toList()) worst = std::max(worst, misfit(element, elementType));
        return worst;
    }
    switch (type.kind) {
        case Type::kBoolean: return holds<bool>(value) ? kExact : kUnfit;
        case Type::kInteger: return holds<int>(value) ? kExact : holds<Color>(value) ? kReinterpreted : kUnfit;
        case Type::kColor: return holds<Color>(value) ? kExact : holds<int>(value) ? kReinterpreted : kUnfit;
        case Type::kDouble: return holds<double>(value) ? kExact : holds<int>(value) ? kWidened : kUnfit;
        case Type::kString: return holds<Text>(value) ? kExact : kUnfit;
        default: return value.object() && isA(*value.object()->type, type.className) ? kExact : kUnfit;
    }
}

int misfit(const Value::List& arguments, const std::vector<Parameter>& parameters) {
    if (arguments.size() > parameters.size()) return kUnfit;
    int sum = 0;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i >= arguments.size()) {
            // Using a default costs nothing here; `findMethod` prefers fewer defaults through the
            // last part of its rank.
            sum += parameters[i].defaultValue ? kExact : kUnfit;
        } else if (parameters[i].isByRef) {
            // Only the presence of a reference counts. The type of the value behind it is not
            // compared.
            sum += holds<ByRef>(arguments[i]) ? kExact : kUnfit;
        } else {
            sum += misfit(arguments[i], parameters[i].type);
        }
    }
    return sum;
}

/// A value as a function passes it. All members begin at the same byte, since both targets are little-endian.
union Cell {
    uint64_t bits;
    HostBool truth;
    int32_t integer;
    double real;
    String* string;
    Object* object;
    Cell* reference;
    Slot slot;
};

ffi_type* passingOf(const Type& type) {
    // This test comes first because an array is passed as a pointer whatever the kind of its
    // elements.
    if (type.isArray) return &ffi_type_pointer;
    switch (type.kind) {
        case Type::kNone: return &ffi_type_void;
        case Type::kBoolean: return &ffi_type_uint8;
        case Type::kInteger:
        case Type::kColor: return &ffi_type_sint32;
        case Type::kDouble: return &ffi_type_double;
        default: return &ffi_type_pointer;
    }
}

REALArrayType arrayTypeOf(Type::Kind kind) {
    switch (kind) {
        case Type::kBoolean: return REALArrayType::kBoolean;
        case Type::kDouble: return REALArrayType::kDouble;
        case Type::kString: return REALArrayType::kString;
        case Type::kObject: return REALArrayType::kObject;
        // Colours land here too, so an array of colours is an array of integers to the plug-in.
        default: return REALArrayType::kInteger;
    }
}

/// The cell holds a lock on a string, an object or an array.
Cell toCell(const Value& value, const Type& type) {
    // Clearing all eight bytes makes nil a null pointer, and leaves zeros above a narrower member
    // when an array stores the whole cell as `bits`.
    Cell cell{};
    if (value.isNil()) return cell;
    if (type.isArray) {
        const Ref<Object> array = newArray(arrayTypeOf(type.kind), 0);
        const Type elementType = type.element();
        // Each string or object element brings its own lock, which stays with the array.
        for (const Value& element : value.toList()) array->content->cells.push_back(toCell(element, elementType).bits);
        // The local reference ends with this block, so the cell needs a lock of its own.
        cell.object = handOut<Object>(array.get());
    } else if (type.kind == Type::kBoolean) {
        cell.truth = value.toBool();
    } else if (type.kind == Type::kDouble) {
        cell.real = value.toDouble();
    } else if (type.kind == Type::kString) {
        cell.string = handOut<String>(newString(value.toText()).get());
    } else if (type.kind == Type::kObject) {
        cell.object = handOut<Object>(value.object());
    } else {
        cell.integer = value.toInt();
    }
    return cell;
}

Value fromCell(Cell cell, const Type& type) {
    if (type.isArray) {
        if (!cell.object) return nullptr;
        // Cells carry no type, so reading them as another element type would turn numbers into
        // pointers or the reverse.
        if (cell.object->content->elementType != arrayTypeOf(type.kind)) abortHost("an array is of the wrong type");
        Value::List elements;
        for (const uint64_t bits : cell.object->content->cells) elements.push_back(fromCell({bits}, type.element()));
        return elements;
    }
    switch (type.kind) {
        case Type::kNone: return nullptr;
        case Type::kBoolean: return cell.truth != 0;
        case Type::kInteger: return cell.integer;
        case Type::kColor: return Color{static_cast<uint32_t>(cell.integer)};
        case Type::kDouble: return cell.real;
        // A null string is a valid empty string, not nil.
        case Type::kString: return cell.string ? cell.string->text : Text{};
        default:
            if (cell.object && !isA(*cell.object->type, type.className)) abortHost("an object is of the wrong class");
            // The value takes its own share, because the frame still releases the lock in the
            // cell.
            return Ref<Object>::share(cell.object);
    }
}

void release(Cell cell, const Type& type) {
    // Numbers, booleans and colours hold no lock. Testing `object` also covers strings, as the
    // members share their first byte.
    if (passingOf(type) != &ffi_type_pointer || !cell.object) return;
    requireLive(cell.object);
    if (type.kind == Type::kString && !type.isArray) return cell.string->destroy();
    cell.object->destroy();
}

/// The arguments of one call, alive until it has returned.
class Frame {
public:
    ~Frame() {
        // The result is in this list as well, so its lock is released here along with those of the
        // arguments.
        for (const Held& held : held_) release(held.cell, *held.type);
    }

    void push(Cell cell, ffi_type* passing) {
        // libffi receives the addresses of the cells. A list never moves its elements, whereas a
        // growing vector would leave these pointers dangling.
        addresses_.push_back(&cells_.emplace_back(cell));
        passing_.push_back(passing);
    }

    void push(const Value& argument, const Parameter& parameter) {
        // For a by-reference parameter the argument must hold a `ByRef`; `std::get` throws
        // otherwise.
        Value* const target = parameter.isByRef ? std::get<ByRef>(argument.data()).target : nullptr;
        Held& held =
            held_.emplace_back(Held{toCell(target ? *target : argument, parameter.type), &parameter.type, target});
        // A by-reference argument is passed as the address of its held cell, so the function
        // writes its new value there and `call` can read it back.
        push(target ? Cell{.reference = &held.cell} : held.cell,
             target ? &ffi_type_pointer : passingOf(parameter.type));
    }

    Value call(REALproc function, const Type& resultType) {
        ffi_cif interface;
        ffi_prep_cif(&interface, FFI_DEFAULT_ABI, static_cast<unsigned>(passing_.size()), passingOf(resultType),
                     passing_.data());
        // libffi widens small integer results to a full register, so the result needs a whole cell
        // and not just the bytes of its type. Holding it also gets it released.
        Held& result = held_.emplace_back(Held{{}, &resultType});
        ffi_call(&interface, function, &result.cell, addresses_.data());
        for (const Held& held : held_) {
            // This must happen before the destructor releases the cells, as the strings and
            // objects in them may end there.
            if (held.target) *held.target = fromCell(held.cell, *held.type);
        }
        return fromCell(result.cell, resultType);
    }

private:
    struct Held {
        Cell cell;
        const Type* type;
        Value* target = nullptr;
    };

    std::list<Held> held_;
    std::list<Cell> cells_;
    std::vector<void*> addresses_;
    std::vector<ffi_type*> passing_;
};

}  // namespace

const Method* findMethod(const Class& type, Members members, std::string_view name, const Value::List& arguments) {
    // Among equally good fits the most derived class wins, then the fewest defaults, then the earliest record.
    const Method* best = nullptr;
    // Starting at `kUnfit` rejects every candidate with an unfit argument, since no such rank is
    // lower than this one.
    std::tuple<int, int, std::size_t> bestRank{kUnfit, 0, 0};
    int depth = 0;
    for (const Class* owner = &type; owner; owner = superclassOf(*owner), ++depth) {
        for (const Method& method : owner->*members) {
            const Declaration& declaration = method.declaration;
            // A caller may give a bare name in any case, or the exact text of a declaration to
            // single out one overload.
            if (!equalsIgnoringCase(declaration.name, name) && declaration.text != name) continue;
            // For one integer argument, `f(x as integer)` ranks {0, 0, 1}, `f(x as double)` {1, 0,
            // 1} and `f(x as integer, y as integer = 0)` {0, 0, 2}, so the first wins.
            const std::tuple rank{misfit(arguments, declaration.parameters), depth, declaration.parameters.size()};
            if (rank >= bestRank) continue;
            best = &method;
            bestRank = rank;
        }
    }
    return best;
}

const Method& pickMethod(const Class& type, Members members, std::string_view name, const Value::List& arguments) {
    const Method* const method = findMethod(type, members, name, arguments);
    if (!method) throw ProgramError(type.name + " has no " + std::string(name) + " for these arguments");
    return *method;
}

Value invoke(const Method& method, Object* receiver, const Value::List& arguments) {
    const std::vector<Parameter>& parameters = method.declaration.parameters;
    Frame frame;
    // The receiver and the property's parameter are pushed as bare cells that the frame never
    // releases. The caller must keep the receiver alive during the call.
    if (receiver) frame.push(Cell{.object = receiver}, &ffi_type_pointer);
    if (method.propertyParameter) frame.push(Cell{.slot = *method.propertyParameter}, &ffi_type_pointer);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Each parameter without an argument must have a default. `findMethod` ensures this by
        // scoring a missing one as unfit.
        frame.push(i < arguments.size() ? arguments[i] : *parameters[i].defaultValue, parameters[i]);
    }
    Value result = frame.call(method.function, method.declaration.result);
    // The exception is thrown only after the by-reference values have been copied back.
    throwPendingException();
    return result;
}

}  // namespace plotwerk::host
