// One converter for each host type. `as` has an overload for every parameter type that the value can reach, so a
// declaration that disagrees with its function does not compile.
#pragma once

#include <type_traits>

#include "plugins/chart/binder/tags.h"
#include "plugins/chart/frame/conversion.h"
#include "plugins/chart/frame/instance.h"

namespace plotwerk::plugin {

// Names a parameter type without making a value of it, so that the type alone can pick the
// overload of "as".
template <class T>
using To = std::type_identity<T>;

/// Applies a rule to an argument that is nil; returns when the call is to go on.
void handleMissing(const Rule& rule);

/// The current values of a KVArrayTQZ; none without one.
DoubleArray valuesOf(const Instance* array);

// Only declared, so a kind without a specialization below, such as kMemoryBlock, does not compile
// as an argument. The third parameter follows from kType, so users name just the type and the
// rule.
template <HostType kType, Rule kRule, HostType::Kind = kType.kind>
struct Argument;

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kBoolean> {
    using Given = HostBool;
    Given value;

    bool as(To<bool>) const { return value != 0; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kInteger> {
    using Given = int32_t;
    Given value;

    int as(To<int>) const { return value; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kDouble> {
    using Given = double;
    Given value;

    double as(To<double>) const { return value; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kString> {
    using Given = REALstringStruct*;
    RBText copy;

    // kPassNull is settled here by the choice of copying function, not by handleMissing. The
    // pointer that "as" returns is taken from the copy, so this object has to outlive the call
    // that uses it.
    Argument(Given string) : copy(kRule.ifMissing == Rule::kPassNull ? CopyTextNil(string) : CopyText(string)) {}
    const char* as(To<const char*>) const { return copy.text; }
    char as(To<char>) const { return copy.text[0]; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kStringByRef> {
    using Given = REALstringStruct**;
    Given value;

    REALstringStruct*& as(To<REALstringStruct*&>) const { return *value; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kFolderItem> {
    using Given = REALfolderItemStruct*;
    rbPath path;

    Argument(Given item) : path(item) {
        if (item) return;
        // Under the usual rule a nil item raises an exception, unlike a nil picture or object, for
        // which handleMissing simply returns. With kPassNull the call goes on.
        if (kRule.ifMissing == Rule::kUsual) throw HostError{kNilObjectException, "folderitem is nil"};
        handleMissing(kRule);
    }
    const char* as(To<const char*>) { return path.GetUnixPath(); }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kPicture> {
    using Given = REALpictureStruct*;
    RBIntArray pixels;

    Argument(Given picture) : pixels(CopyIntArray(picture)) {
        if (!picture) handleMissing(kRule);
    }
    const RBIntArray& as(To<const RBIntArray&>) const { return pixels; }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kObject> {
    using Given = REALobjectStruct*;
    // The lookup is given the root of the declared class, while the class itself is checked
    // against the handle at compile time, in "as".
    static constexpr ClassId kRoot = kType.objectClass.root();
    Instance* instance;

    Argument(Given object) : instance(Instance::find(object, kRoot)) {
        if (!instance) handleMissing(kRule);
    }

    template <abc::EngineHandle Handle>
    Wrapped<Handle> as(To<Wrapped<Handle>>) const {
        static_assert(kType.objectClass.isA(abc::Kind<Handle>::kClass), "the declared class has no such handle");
        return Wrapped<Handle>(instance);
    }
    template <class Handle>
    Handle* as(To<Handle*>) const {
        // Goes through the wrapped form, so raw handles pass the same class check. Dropping const
        // lets a const Handle parameter use it too.
        return as(To<Wrapped<std::remove_const_t<Handle>>>{});
    }

    // Exists for KVArrayTQZ alone. Since members of a template are compiled only when used, other
    // classes still compile as long as nothing asks them for a DoubleArray.
    DoubleArray view() const requires(kType.objectClass == ClassId("KVArrayTQZ")) { return valuesOf(instance); }
    DoubleArray as(To<DoubleArray>) const { return view(); }
};

template <class HostArrayType, class Copy, Copy (*kCopy)(HostArrayType*)>
struct ArrayArgument {
    using Given = HostArrayType*;
    Copy copy;

    ArrayArgument(Given array) : copy(kCopy(array)) {}

    auto view() const {
        // Copies with a values member are viewed by their element type, whichever it is; others
        // are turned into a DoubleArray. The view is built on the copy, so it must not outlast
        // this object.
        if constexpr (requires { copy.values; }) {
            return ArrayView<typename decltype(copy.values)::value_type>(copy.values);
        } else {
            return DoubleArray(copy);
        }
    }
    template <class Element>
    ArrayView<Element> as(To<ArrayView<Element>>) const {
        return view();
    }
};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kIntegers> : ArrayArgument<_REALarrayInteger, RBIntArray, CopyIntArray> {};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kDoubles> : ArrayArgument<_REALarrayDouble, RBDoubleArray, CopyDoubleArray> {};

// Dates are copied as doubles, so they fit the same parameters as an array of double.
template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kDates> : ArrayArgument<_REALarrayDate, RBDoubleArray, CopyDateArray> {};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kStrings> : ArrayArgument<_REALarrayString, RBStringArray, CopyStringArray> {};

template <HostType kType, Rule kRule>
struct Argument<kType, kRule, HostType::kFolderItems>
    : ArrayArgument<_REALarrayFolderitem, RBPathArray, CopyPathArray> {};

}  // namespace plotwerk::plugin
