// Typed access to host arrays. An index out of range raises an OutOfBoundsException; that, a nil array and a host
// without the needed entry all leave the array and the caller's value untouched.
#pragma once

#include <cstdint>
#include <type_traits>

#include "runtime/host.h"

namespace plotwerk {

/// A host array whose elements are known to be of one type.
template <class Element>
struct HostArray : REALarrayStruct {};

using _REALarrayInteger = HostArray<int32_t>;
using _REALarrayDouble = HostArray<double>;
using _REALarrayString = HostArray<REALstringStruct*>;
using _REALarrayObject = HostArray<REALobjectStruct*>;
using _REALarrayDate = HostArray<REALdateStruct*>;
using _REALarrayFolderitem = HostArray<REALfolderItemStruct*>;

/// The type in which the host's accessors pass an element.
template <class Element>
using StoredElement = std::conditional_t<std::is_convertible_v<Element, REALobjectStruct*>, REALobjectStruct*,
                                         std::conditional_t<std::is_same_v<Element, bool>, HostBool, Element>>;

/// A new array of `upperBound` + 1 elements, locked for the caller.
template <class Element, REALArrayType kType>
HostArray<Element>* createHostArray(int upperBound) {
    return static_cast<HostArray<Element>*>(theHost.createArray(kType, upperBound));
}

inline constexpr auto REALCreateArrayInteger = createHostArray<int32_t, REALArrayType::kInteger>;
inline constexpr auto REALCreateArrayInt32 = createHostArray<int32_t, REALArrayType::kInteger>;
inline constexpr auto REALCreateArrayUInt32 = createHostArray<uint32_t, REALArrayType::kUInt32>;
inline constexpr auto REALCreateArrayInt64 = createHostArray<int64_t, REALArrayType::kInt64>;
inline constexpr auto REALCreateArrayUInt64 = createHostArray<uint64_t, REALArrayType::kUInt64>;
inline constexpr auto REALCreateArrayInt16 = createHostArray<int16_t, REALArrayType::kInt16>;
inline constexpr auto REALCreateArrayUInt16 = createHostArray<uint16_t, REALArrayType::kUInt16>;
inline constexpr auto REALCreateArrayInt8 = createHostArray<int8_t, REALArrayType::kInt8>;
inline constexpr auto REALCreateArrayUInt8 = createHostArray<uint8_t, REALArrayType::kUInt8>;
inline constexpr auto REALCreateArrayBoolean = createHostArray<bool, REALArrayType::kBoolean>;
inline constexpr auto REALCreateArraySingle = createHostArray<float, REALArrayType::kSingle>;
inline constexpr auto REALCreateArrayDouble = createHostArray<double, REALArrayType::kDouble>;
inline constexpr auto REALCreateArrayString = createHostArray<REALstringStruct*, REALArrayType::kString>;
inline constexpr auto REALCreateArrayText = createHostArray<REALtextStruct*, REALArrayType::kText>;
inline constexpr auto REALCreateArrayObject = createHostArray<REALobjectStruct*, REALArrayType::kObject>;
inline constexpr auto REALCreateArrayVariant = createHostArray<REALobjectStruct*, REALArrayType::kObject>;
inline constexpr auto REALCreateArrayDate = createHostArray<REALdateStruct*, REALArrayType::kObject>;
inline constexpr auto REALCreateArrayDictionary = createHostArray<REALdictionaryStruct*, REALArrayType::kObject>;
inline constexpr auto REALCreateArrayFolderItem = createHostArray<REALfolderItemStruct*, REALArrayType::kObject>;

/// The last index; -1 for an empty or nil array.
int REALGetArrayUBound(REALarrayStruct* array);
inline int MyREALGetArrayUBound(REALarrayStruct* array) { return REALGetArrayUBound(array); }

/// Whether the array has an element at `index`. If not, and the array is not nil, the exception has been raised.
bool checkArrayIndex(REALarrayStruct* array, int index);

/// An integer element may be read with either sign.
template <class Value, class Element>
concept ReadableFrom = sizeof(Value) == sizeof(Element) && std::is_integral_v<Value> == std::is_integral_v<Element>;

/// A string or an object arrives locked, for the caller to unlock.
template <class Element, ReadableFrom<Element> Value>
void REALGetArrayValue(HostArray<Element>* array, int index, Value* value) {
    if (!checkArrayIndex(array, index)) return;
    using Get = typename ArrayAccessors<StoredElement<Element>>::Get;
    if (const auto get = reinterpret_cast<Get>(theHost.getArrayGetter(array))) {
        *value = static_cast<Value>(get(array, index));
    }
}

template <class Element>
void REALSetArrayValue(HostArray<Element>* array, int index, std::type_identity_t<Element> value) {
    if (!checkArrayIndex(array, index)) return;
    using Set = typename ArrayAccessors<StoredElement<Element>>::Set;
    if (const auto set = reinterpret_cast<Set>(theHost.getArraySetter(array))) set(array, value, index);
}

/// The host itself checks this index.
template <class Element>
void REALInsertArrayValue(HostArray<Element>* array, int index, std::type_identity_t<Element> value) {
    if (!array) return;
    using Insert = typename ArrayAccessors<StoredElement<Element>>::Insert;
    if (const auto insert = reinterpret_cast<Insert>(theHost.getArrayInserter(array))) insert(array, index, value);
}

template <class Element>
void REALAppendArrayValue(HostArray<Element>* array, std::type_identity_t<Element> value) {
    REALInsertArrayValue(array, REALGetArrayUBound(array) + 1, value);
}

// Reads for an array of any static type; 0 or nil on failure. A string or an object arrives locked.
int REALGetArrayInt(REALarrayStruct* array, int index);
REALstringStruct* REALGetArrayString(REALarrayStruct* array, int index);
REALobjectStruct* REALGetArrayObject(REALarrayStruct* array, int index);
inline REALobjectStruct* REALGetArrayVariant(REALarrayStruct* array, int index) {
    return REALGetArrayObject(array, index);
}

}  // namespace plotwerk
