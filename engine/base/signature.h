// Takes function types apart, for the interfaces that derive their conversions from an operation's signature.
#pragma once

#include <cstddef>
#include <tuple>

namespace plotwerk {

template <class... Types>
struct TypeList {};

/// The parts of a function pointer, a member function pointer or a lambda.
template <class Callable>
struct Signature : Signature<decltype(&Callable::operator())> {};

template <class R, class... P, bool kNoexcept>
struct Signature<R (*)(P...) noexcept(kNoexcept)> {
    using Result = R;
    using Parameters = TypeList<P...>;
    template <std::size_t kIndex>
    using Parameter = std::tuple_element_t<kIndex, std::tuple<P...>>;
    static constexpr std::size_t kArity = sizeof...(P);
};

template <class R, class C, class... P, bool kNoexcept>
struct Signature<R (C::*)(P...) noexcept(kNoexcept)> : Signature<R (*)(P...)> {
    using Class = C;
};

template <class R, class C, class... P, bool kNoexcept>
struct Signature<R (C::*)(P...) const noexcept(kNoexcept)> : Signature<R (C::*)(P...)> {};

template <class... P>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(P...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*member)(P...)) const {
        return member;
    }
    /// A member that exists with and without `const` is taken without: this form is the worse match.
    template <class R, class C, class... None>
    constexpr auto operator()(R (C::*member)(P...) const, None...) const {
        return member;
    }
};

/// Picks the overload with these parameter types: `overload<int, int>(&Axis::setMargin)`.
template <class... P>
inline constexpr OverloadPicker<P...> overload{};

}  // namespace plotwerk
