#pragma once

#include <forward_list>
#include <string>
#include <type_traits>
#include <vector>

#include "plotwerk/script.h"
#include "script/type_name.h"

namespace plotwerk::script {

/// Reads and stores the binding's values during one call. The texts and arrays that it gives are its own copies.
class Converter {
public:
    explicit Converter(const VarConverter& access) : access_(access) {}

    bool fromVariant(void* value, int* integer) { return access_.readInteger(value, integer); }
    bool fromVariant(void* value, double* real) { return access_.readReal(value, real); }
    bool fromVariant(void* value, bool* truth);
    bool fromVariant(void* value, const char** text);
    /// The first character of a text.
    bool fromVariant(void* value, char* character);
    bool fromVariant(void* value, StringArray* texts);
    bool fromVariant(void* value, DoubleArray* reals);
    bool fromVariant(void* value, IntArray* integers);

    /// An engine object, or an enumeration, whose range is not checked.
    template <class T>
    bool fromVariant(void* value, T* result) {
        std::conditional_t<std::is_pointer_v<T>, void*, int> read{};
        bool isRead = false;
        if constexpr (std::is_pointer_v<T>) {
            isRead = decodePointer(kTypeName<T>, value, &read);
        } else {
            isRead = fromVariant(value, &read);
        }
        *result = static_cast<T>(read);
        return isRead;
    }

    bool toVariant(int integer, void* place) { return access_.storeInteger(integer, place); }
    bool toVariant(double real, void* place) { return access_.storeReal(real, place); }
    bool toVariant(bool truth, void* place) { return access_.storeBoolean(truth, place); }
    bool toVariant(const char* text, void* place) { return access_.storeText(text, place); }
    bool toVariant(const std::string& text, void* place) { return toVariant(text.c_str(), place); }
    bool toVariant(MemBlock bytes, void* place) { return access_.storeBytes(bytes.data, bytes.len, place); }
    bool toVariant(DoubleArray reals, void* place) { return access_.storeReals(reals.data, reals.len, place); }

    /// The text names the declared type, not the object's own class.
    template <class Object>
    bool toVariant(Object* object, void* place) {
        return codePointer(kTypeName<Object*>, object, place);
    }

private:
    bool codePointer(const TypeName& type, const void* object, void* place);
    bool decodePointer(const TypeName& type, void* value, void** object);

    const VarConverter& access_;
    std::forward_list<std::string> texts_;
    std::forward_list<std::vector<const char*>> textArrays_;
    std::forward_list<std::vector<double>> realArrays_;
    std::forward_list<std::vector<int>> integerArrays_;
};

}  // namespace plotwerk::script
