// The least that a language binding needs: a value type, and the table through which Plotwerk reads and stores it.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "plotwerk/script.h"

namespace binding {

using Reals = std::vector<double>;
using Integers = std::vector<int>;
using Texts = std::vector<std::string>;

/// Engine objects and output bytes are texts too.
using Value = std::variant<std::monostate, bool, int, double, std::string, Reals, Integers, Texts>;

// Null if the value holds another type, which the readers below use as their type test. Nothing is
// converted here.
template <class T>
T* as(void* value) {
    return std::get_if<T>(static_cast<Value*>(value));
}

// A value of another type gives 0 and leaves the result untouched, so readers can be tried in
// turn: readReal takes the int 12 as 12.0, while readInteger refuses the double 12.0.
template <class Stored, class Result>
int read(void* value, Result* result) {
    if (as<Stored>(value)) *result = *as<Stored>(value);
    return as<Stored>(value) != nullptr;
}

/// Lends the value's own memory, so there is nothing to release.
template <class Element>
int lend(void* value, Element** elements, int* count) {
    // The pointer leads into the vector itself, so it holds only until the value is changed or
    // destroyed. In run the values outlive the call.
    auto* const array = as<std::vector<Element>>(value);
    if (!array) return false;
    *elements = array->data();
    *count = static_cast<int>(array->size());
    return true;
}

// The characters are lent, but the array of pointers is new, so releaseTexts deletes that array
// and nothing else. An empty list gives null, which delete[] accepts.
inline int lendTexts(void* value, char*** texts, int* count) {
    std::string* strings = nullptr;
    if (!lend(value, &strings, count)) return false;
    *texts = *count > 0 ? new char*[*count] : nullptr;
    for (int i = 0; i < *count; ++i) (*texts)[i] = strings[i].data();
    return true;
}

inline int store(Value value, void* place) {
    *static_cast<Value*>(place) = std::move(value);
    return true;
}

// A null text is stored as the empty alternative, not as an empty string. Bytes are copied by
// their length, so zero bytes among them survive.
inline VarConverter valueTable = {
    .readReal = [](void* value, double* real) -> int { return read<double>(value, real) || read<int>(value, real); },
    .readInteger = read<int>,
    .readBoolean = read<bool>,
    .readText = [](void* value, char** text) -> int {
        // The assignment is meant as part of the condition: data() is never null, so a string
        // yields true.
        return as<std::string>(value) && (*text = as<std::string>(value)->data());
    },
    .releaseText = [](char*) { return 1; },
    .readTexts = lendTexts,
    .releaseTexts = [](char** texts, int) { return delete[] texts, 1; },
    .readReals = lend<double>,
    .releaseReals = [](double*, int) { return 1; },
    .readIntegers = lend<int>,
    .releaseIntegers = [](int*, int) { return 1; },
    .storeReal = [](double real, void* place) { return store(real, place); },
    .storeInteger = [](int integer, void* place) { return store(integer, place); },
    .storeBoolean = [](bool truth, void* place) { return store(truth, place); },
    .storeText = [](const char* text, void* place) { return store(text ? Value(text) : Value(), place); },
    .storeBytes = [](const char* bytes, int length,
                     void* place) { return store(std::string(bytes, bytes + length), place); },
    .storeReals = [](const double* reals, int count, void* place) { return store(Reals(reals, reals + count), place); },
};

/// Runs a script name with its receiver and arguments. A failure is thrown with the engine's message.
inline Value run(std::vector<Value> values) {
    // These point at the elements of values, which must not grow or shrink until the call is over.
    std::vector<void*> handles;
    for (Value& value : values) handles.push_back(&value);
    Value result;
    char message[PLOTWERK_MESSAGE_SIZE];
    if (!runMethod(&valueTable, static_cast<int>(handles.size()), handles.data(), &result, message)) {
        throw std::runtime_error(message);
    }
    return result;
}

}  // namespace binding
