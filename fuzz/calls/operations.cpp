/*
 * Calls the engine's script interface with values written as text, and finds out from its error
 * messages which parameters each operation takes. Calls pass through runValues, which hands the
 * engine a converter: its readers turn a text into whatever type is asked for, and its stores keep
 * a text result or the length of an array. The table of operations is built on first use by
 * describing each name, and is searched by name afterwards. An array's length travels through a
 * global variable, so calls must not run at the same time.
 */
#include "fuzz/calls/operations.h"

#include <algorithm>
#include <cstdlib>

#include "base/split.h"
#include "script/method_table.h"

namespace plotwerk::fuzz {
namespace {

/// A value of a call. It keeps the arrays that are read from it, so that nothing needs to be given back.
struct Value {
    std::string text;
    // When false, the readers report failure, which lets describe stop the engine at a chosen
    // value.
    bool isReadable = true;
    std::vector<std::string> pieces;
    std::vector<char*> texts;
    std::vector<double> reals;
    std::vector<int> integers;
};

// Base 0 accepts hexadecimal. Reading wide and then narrowing makes 0xFFFFFFFF come out as -1
// instead of being held at the largest int. A text without a number gives 0.
int toInteger(std::string& text) { return static_cast<int>(std::strtoll(text.c_str(), nullptr, 0)); }
double toReal(std::string& text) { return std::strtod(text.c_str(), nullptr); }
char* toText(std::string& text) { return text.data(); }

template <auto kConvert, class T>
int readOne(void* from, T* result) {
    Value& value = *static_cast<Value*>(from);
    *result = kConvert(value.text);
    return value.isReadable;
}

template <auto kConvert, auto kStore, class T>
int readMany(void* from, T** elements, int* count) {
    Value& value = *static_cast<Value*>(from);
    if (!value.text.empty()) {
        for (const std::string_view piece : split(value.text, kElementSeparator)) value.pieces.emplace_back(piece);
    }
    // Runs only once all pieces are in place: adding a piece can move the others, and the pointers
    // kept in texts would then dangle.
    for (std::string& piece : value.pieces) (value.*kStore).push_back(kConvert(piece));
    *elements = (value.*kStore).data();
    *count = countOf(value.pieces);
    return value.isReadable;
}

template <class... Arguments>
int ignore(Arguments...) {
    return true;
}

int storeText(const char* text, void* place) {
    *static_cast<std::string*>(place) = text ? text : "";
    return true;
}

// Carries the length from storeArray to resultLength, since the place given to the stores is a
// string.
int lastArrayLength = 0;

/// Reads the array, so that the address sanitizer sees a stale one.
template <class T>
int storeArray(const T* elements, int count, void*) {
    // The place is left alone, so the result of a call that gives an array stays an empty text.
    static std::vector<T> copy;
    copy.assign(elements, elements + count);
    lastArrayLength = count;
    return true;
}

// Releasing does nothing because the arrays belong to the Value and go with it. Results that are
// numbers or booleans are accepted and dropped.
VarConverter converter = {
    .readReal = readOne<toReal>,
    .readInteger = readOne<toInteger>,
    .readBoolean = readOne<toInteger>,
    .readText = readOne<toText>,
    .releaseText = ignore,
    .readTexts = readMany<toText, &Value::texts>,
    .releaseTexts = ignore,
    .readReals = readMany<toReal, &Value::reals>,
    .releaseReals = ignore,
    .readIntegers = readMany<toInteger, &Value::integers>,
    .releaseIntegers = ignore,
    .storeReal = ignore,
    .storeInteger = ignore,
    .storeBoolean = ignore,
    .storeText = storeText,
    .storeBytes = storeArray,
    .storeReals = storeArray,
};

struct Outcome {
    std::string result;
    std::string message;  ///< Empty on success.
};

Outcome runValues(std::vector<Value> values) {
    std::vector<void*> addresses;
    for (Value& value : values) addresses.push_back(&value);
    Outcome outcome;
    char message[PLOTWERK_MESSAGE_SIZE];
    runMethod(&converter, countOf(addresses), addresses.data(), &outcome.result, message);
    outcome.message = message;
    return outcome;
}

// Without a space, npos + 1 wraps to 0 and the whole message is returned.
std::string lastWord(const std::string& message) { return message.substr(message.rfind(' ') + 1); }

// The order matters: "PKc" also starts with P and would pass for an object if that test came
// first. "P7XYChart" reaches the last line and is an object; codes that match nothing are taken as
// integers.
Parameter::Kind kindOf(std::string_view typeCode) {
    if (typeCode == "b") return Parameter::kBoolean;
    if (typeCode == "d") return Parameter::kReal;
    if (typeCode == "c" || typeCode == "PKc") return Parameter::kText;
    if (typeCode.ends_with("IntArray")) return Parameter::kIntegers;
    if (typeCode.ends_with("DoubleArray")) return Parameter::kReals;
    if (typeCode.ends_with("StringArray")) return Parameter::kTexts;
    return typeCode.starts_with('P') ? Parameter::kObject : Parameter::kInteger;
}

/// Learns the parameters from the messages of calls that are made to fail: the first for its number of values, the
/// others each at one value, whose type the message names.
Operation describe(std::string_view name) {
    constexpr int kTooMany = 32;
    constexpr std::string_view kBeforeCount = "expecting ";
    std::vector<Value> values(kTooMany, {.isReadable = false});
    values[0] = {std::string(name)};
    const std::string message = runValues(values).message;
    // The message ends with the number of values given, not counting a receiver. If it expects 5
    // and ends in 30, then 31 - 30 = 1 receiver, and 1 + 1 + 5 = 7 values remain, the name
    // included.
    const int receivers = kTooMany - 1 - std::stoi(lastWord(message));
    values.resize(1 + receivers + std::stoi(message.substr(message.find(kBeforeCount) + kBeforeCount.size())));

    Operation operation{std::string(name)};
    for (std::size_t i = 1; i < values.size(); ++i) {
        // The values before i are readable by now, so the call fails at i and names its type. The
        // last value becomes readable only after the last call, so the operation itself is never
        // carried out here.
        const std::string typeCode = lastWord(runValues(values).message);
        operation.parameters.push_back({kindOf(typeCode), typeCode});
        values[i] = {std::string(kPointerMark) + typeCode + "@1000"};  // Readable as any type, and never followed.
    }
    return operation;
}

bool isLeftOut(std::string_view name) {
    // Names in DrawArea.out that end in 2 stay in, such as DrawArea.outBMP2.
    const bool writesFile = name == "BaseChart.makeChart" || (name.starts_with("DrawArea.out") && !name.ends_with('2'));
    return writesFile || name.ends_with(".destroy") || name == "DrawArea.close";
}

}  // namespace

int resultLength(std::string_view name, std::vector<std::string> arguments) {
    // Cleared first, so that a failed call gives 0 and not the length of an earlier array.
    lastArrayLength = 0;
    call(name, std::move(arguments));
    return lastArrayLength;
}

const std::vector<Operation>& operations() {
    // Built once and never changed, so that calls can keep pointers to its elements. The names are
    // sorted before they are described, which gives the order that findOperation needs.
    static const std::vector<Operation> kOperations = [] {
        std::vector<std::string_view> names = script::scriptAPIDefinition().names();
        std::erase_if(names, isLeftOut);
        std::sort(names.begin(), names.end());
        std::vector<Operation> all;
        for (const std::string_view name : names) all.push_back(describe(name));
        return all;
    }();
    return kOperations;
}

const Operation* findOperation(std::string_view name) {
    // This is the first name that is not less than the wanted one. For an unknown name it is a
    // neighbour or the end, hence both tests below.
    const auto found = std::partition_point(operations().begin(), operations().end(),
                                            [&](const Operation& operation) { return operation.name < name; });
    return found != operations().end() && found->name == name ? &*found : nullptr;
}

std::string call(std::string_view name, std::vector<std::string> arguments) {
    std::vector<Value> values{{std::string(name)}};
    for (std::string& argument : arguments) values.push_back({std::move(argument)});
    return runValues(std::move(values)).result;
}

}  // namespace plotwerk::fuzz
