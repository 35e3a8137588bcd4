// Defines flat functions, one line each. The public header gives a function's signature; the line names the engine
// operation behind it, and the conversions follow from the two:
//
//     FORWARD(CAxis_setLabels, 3, &Axis::setLabels)                        // 3 flat parameters, the handle included
//     FORWARD(CAxis_setMargin, 3, overload<int, int>(&Axis::setMargin))    // one of several overloads
//     FORWARD(CXYChart_create, 5, &XYChart::create)                        // a static operation takes no handle
//     UPCAST(XYChart, BaseChart)                                           // XYChart2BaseChart
//
// A pointer and a count become an array view, and an `int` becomes an enumeration. A `DoubleArray` result leaves
// through the last two parameters, a `MemBlock` through the two after the handle. Any other difference between the
// two signatures fails to compile. No exception passes: the function then returns false, null, 0 or an empty array.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "base/array_view.h"
#include "base/signature.h"

namespace plotwerk::flat {

template <class T>
inline constexpr bool kIsArrayView = false;
template <class T>
inline constexpr bool kIsArrayView<ArrayView<T>> = true;

/// How many flat arguments make up one engine argument.
template <class Parameter>
inline constexpr std::size_t kFlatCount = kIsArrayView<Parameter> ? 2 : 1;

/// The engine argument that begins at flat argument `kAt`.
template <class Parameter, std::size_t kAt, class Arguments>
Parameter take(const Arguments& arguments) {
    using Given = std::tuple_element_t<kAt, Arguments>;
    if constexpr (kIsArrayView<Parameter>) {
        return {std::get<kAt>(arguments), std::get<kAt + 1>(arguments)};
    } else if constexpr (std::is_enum_v<Parameter>) {
        static_assert(std::is_same_v<Given, int>, "an enumeration travels as an int");
        return static_cast<Parameter>(std::get<kAt>(arguments));
    } else {
        static_assert(std::is_pointer_v<Given> || std::is_same_v<Given, Parameter>, "the parameter types differ");
        return std::get<kAt>(arguments);
    }
}

/// Converts the flat arguments from `kAt` up to `kEnd` into the parameters still to fill, then makes the call.
template <std::size_t kAt, std::size_t kEnd, class Operation, class Arguments, class Next, class... Rest,
          class... Taken>
auto call(Operation operation, const Arguments& arguments, TypeList<Next, Rest...>, Taken... taken);

template <std::size_t kAt, std::size_t kEnd, class Operation, class Arguments, class... Taken>
auto call(Operation operation, const Arguments& arguments, TypeList<>, Taken... taken) {
    static_assert(kAt == kEnd, "the parameter counts differ");
    if constexpr (std::is_member_function_pointer_v<Operation>) {
        return (std::get<0>(arguments)->*operation)(taken...);
    } else {
        return operation(taken...);
    }
}

template <std::size_t kAt, std::size_t kEnd, class Operation, class Arguments, class Next, class... Rest,
          class... Taken>
auto call(Operation operation, const Arguments& arguments, TypeList<Next, Rest...>, Taken... taken) {
    using Parameter = std::remove_cvref_t<Next>;
    return call<kAt + kFlatCount<Parameter>, kEnd>(operation, arguments, TypeList<Rest...>{}, taken...,
                                                   take<Parameter, kAt>(arguments));
}

template <std::size_t kAt, std::size_t kEnd, class Operation, class Arguments>
typename Signature<Operation>::Result callOrNeutral(Operation operation, const Arguments& arguments) noexcept {
    try {
        return call<kAt, kEnd>(operation, arguments, typename Signature<Operation>::Parameters{});
    } catch (...) {
        return typename Signature<Operation>::Result();
    }
}

/// Writes a view through the caller's two result pointers; a null one receives nothing.
template <std::size_t kAt, class View, class Arguments>
void store(View view, const Arguments& arguments) {
    if (auto* data = std::get<kAt>(arguments)) *data = view.data;
    if (auto* length = std::get<kAt + 1>(arguments)) *length = view.len;
}

template <class FlatResult, class Operation, class... Given>
FlatResult forward(Operation operation, Given... given) noexcept {
    using Result = typename Signature<Operation>::Result;
    constexpr std::size_t kFirst = std::is_member_function_pointer_v<Operation> ? 1 : 0;
    constexpr std::size_t kCount = sizeof...(Given);
    const std::tuple<Given...> arguments(given...);

    if constexpr (std::is_same_v<Result, MemBlock>) {
        const MemBlock block = callOrNeutral<kFirst + 2, kCount>(operation, arguments);
        store<kFirst>(block, arguments);
        return !block.empty();
    } else if constexpr (kIsArrayView<Result>) {
        store<kCount - 2>(callOrNeutral<kFirst, kCount - 2>(operation, arguments), arguments);
    } else {
        static_assert(std::is_pointer_v<Result> || std::is_enum_v<Result> || std::is_same_v<Result, FlatResult>,
                      "the result types differ");
        return callOrNeutral<kFirst, kCount>(operation, arguments);
    }
}

}  // namespace plotwerk::flat

// FORWARD_EACH_n(F, name) expands to F(name, 0), ..., F(name, n - 1).
#define FORWARD_EACH_0(F, name)
#define FORWARD_EACH_1(F, name) F(name, 0)
#define FORWARD_EACH_2(F, name) FORWARD_EACH_1(F, name), F(name, 1)
#define FORWARD_EACH_3(F, name) FORWARD_EACH_2(F, name), F(name, 2)
#define FORWARD_EACH_4(F, name) FORWARD_EACH_3(F, name), F(name, 3)
#define FORWARD_EACH_5(F, name) FORWARD_EACH_4(F, name), F(name, 4)
#define FORWARD_EACH_6(F, name) FORWARD_EACH_5(F, name), F(name, 5)
#define FORWARD_EACH_7(F, name) FORWARD_EACH_6(F, name), F(name, 6)
#define FORWARD_EACH_8(F, name) FORWARD_EACH_7(F, name), F(name, 7)
#define FORWARD_EACH_9(F, name) FORWARD_EACH_8(F, name), F(name, 8)
#define FORWARD_EACH_10(F, name) FORWARD_EACH_9(F, name), F(name, 9)
#define FORWARD_EACH_11(F, name) FORWARD_EACH_10(F, name), F(name, 10)
#define FORWARD_EACH_12(F, name) FORWARD_EACH_11(F, name), F(name, 11)
#define FORWARD_EACH_13(F, name) FORWARD_EACH_12(F, name), F(name, 12)
#define FORWARD_EACH_14(F, name) FORWARD_EACH_13(F, name), F(name, 13)
#define FORWARD_EACH_15(F, name) FORWARD_EACH_14(F, name), F(name, 14)
#define FORWARD_EACH_16(F, name) FORWARD_EACH_15(F, name), F(name, 15)
#define FORWARD_EACH_17(F, name) FORWARD_EACH_16(F, name), F(name, 16)
#define FORWARD_EACH_18(F, name) FORWARD_EACH_17(F, name), F(name, 17)

#define FORWARD_RESULT(name) ::plotwerk::Signature<decltype(&::name)>::Result
#define FORWARD_PARAMETER(name, i) ::plotwerk::Signature<decltype(&::name)>::Parameter<i> argument##i
#define FORWARD_ARGUMENT(name, i) argument##i
#define FORWARD_COMMA_BEFORE(...) __VA_OPT__(, ) __VA_ARGS__

#define FORWARD(name, parameterCount, ...)                                                             \
    extern "C" FORWARD_RESULT(name) name(FORWARD_EACH_##parameterCount(FORWARD_PARAMETER, name)) {     \
        return ::plotwerk::flat::forward<FORWARD_RESULT(name)>(                                        \
            (__VA_ARGS__)FORWARD_COMMA_BEFORE(FORWARD_EACH_##parameterCount(FORWARD_ARGUMENT, name))); \
    }

#define UPCAST(Derived, Base) \
    extern "C" Base* Derived##2##Base(Derived* object) { return static_cast<Base*>(object); }
