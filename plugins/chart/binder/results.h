// Turns what a function returns into the declared host type. A pair without an overload does not compile.
#pragma once

#include <concepts>

#include "plugins/chart/binder/declaration.h"
#include "plugins/chart/frame/bmp_decoder.h"
#include "plugins/chart/frame/conversion.h"
#include "plugins/chart/frame/instance.h"
#include "runtime/rb_data.h"

namespace plotwerk::plugin {

/// A new KVArrayTQZ with a copy of the values; nil for none.
HostObject NewArrayMathTQZ(DoubleArray values);

/// Where an engine object that a method returns belongs.
struct ResultOrigin {
    Instance* receiver;
    Caching caching;
};

template <HostType kType, HostType::Kind = kType.kind>
struct Result;

/// A declaration without a result drops whatever the function returns.
template <HostType kType>
struct Result<kType, HostType::kNone> {
    using Type = void;
    static void from(const auto&, ResultOrigin) {}
};

template <class Host, class Engine>
struct PlainResult {
    using Type = Host;
    static Type from(std::same_as<Engine> auto value, ResultOrigin) { return value; }
};

template <HostType kType>
struct Result<kType, HostType::kBoolean> : PlainResult<HostBool, bool> {};

template <HostType kType>
struct Result<kType, HostType::kInteger> : PlainResult<int32_t, int> {};

template <HostType kType>
struct Result<kType, HostType::kDouble> : PlainResult<double, double> {};

template <HostType kType>
struct Result<kType, HostType::kString> {
    using Type = REALstringStruct*;
    static Type from(const char* text, ResultOrigin) { return newHostText(text); }
    static Type from(MemBlock bytes, ResultOrigin) { return newHostBytes(bytes); }
};

template <HostType kType>
struct Result<kType, HostType::kPicture> {
    using Type = REALpictureStruct*;
    static Type from(MemBlock bmp, ResultOrigin) { return BMPDatatoPicture(bmp.data, bmp.len); }
};

template <HostType kType>
struct Result<kType, HostType::kMemoryBlock> {
    using Type = REALmemoryBlockStruct*;
    static Type from(DoubleArray values, ResultOrigin) {
        return REALBuildMemoryblock(values.data, int64_t{values.len} * sizeof(double));
    }
};

template <HostType kType>
struct Result<kType, HostType::kIntegers> {
    using Type = _REALarrayInteger*;
    static Type from(IntArray values, ResultOrigin) { return newHostArray(values); }
};

template <HostType kType>
struct Result<kType, HostType::kDoubles> {
    using Type = _REALarrayDouble*;
    static Type from(DoubleArray values, ResultOrigin) { return newHostArray(values); }
};

template <HostType kType>
struct Result<kType, HostType::kObject> {
    using Type = REALobjectStruct*;

    /// The more derived of the declared class and the handle's own.
    template <abc::EngineHandle Handle>
    static abc::Wrapper wrap(Handle* handle) {
        constexpr ClassId kOwn = abc::Kind<Handle>::kClass;
        static_assert(kType.objectClass.isA(kOwn) || kOwn.isA(kType.objectClass), "the result is of another class");
        constexpr ClassId kClass = kOwn.isA(kType.objectClass) ? kOwn : kType.objectClass;
        return abc::Wrapper(handle, kClass);
    }

    template <class Handle>
    static Type from(const Handle* handle, ResultOrigin origin) {
        if (!handle) return nullptr;
        const abc::Wrapper child = wrap(const_cast<Handle*>(handle));  // The host knows no constant objects.
        return origin.receiver->childObject(child, origin.caching).release();
    }

    static Type from(HostObject object, ResultOrigin) { return object.release(); }

    static Type from(DoubleArray values, ResultOrigin) requires(kType.objectClass == ClassId("KVArrayTQZ")) {
        return NewArrayMathTQZ(values).release();
    }
};

}  // namespace plotwerk::plugin
