// The one function that the host calls for any member: it finds the engine object, converts the arguments, makes the
// call, wraps the result and raises what went wrong.
#pragma once

#include <utility>

#include "plugins/chart/binder/arguments.h"
#include "plugins/chart/binder/plan.h"
#include "plugins/chart/binder/results.h"

namespace plotwerk::plugin {

// Generates, at compile time, one host entry point for each pair of engine function and plan.
// address() picks the entry by the member's role, and the three entries all run through
// withObject, which finds the receiver, converts the arguments, keeps those marked for it and
// hands over to call. There supply produces one value per engine parameter, from the receiver, the
// Output, a constant or a converter, and Result turns the outcome into the host type. Whatever is
// thrown on the way ends in the catch of withObject, so the helpers may throw.
template <class Parameter>
struct ReceiverOf;
template <class Handle>
struct ReceiverOf<Handle*> : std::type_identity<std::remove_const_t<Handle>> {};
template <class Handle>
struct ReceiverOf<Wrapped<Handle>> : std::type_identity<Handle> {};

/// Throws when the host object has no engine object.
template <class Handle>
Wrapped<Handle> receiverOf(REALobjectStruct* object) {
    constexpr ClassId kRoot = abc::Kind<Handle>::kClass.root();
    const Wrapped<Handle> receiver(Instance::find(object, kRoot));
    // Thrown before any argument has been converted, because withObject looks for the receiver
    // first.
    if (!receiver.handle) throw kNotInitialzed;
    return receiver;
}

// The index makes each base a distinct type. Two integer arguments can share one converter type C,
// and a struct cannot name the same direct base twice, but Indexed<0, C> and Indexed<1, C> differ.
template <int kIndex, class Converter>
struct Indexed {
    Converter converter;
};

/// The converted arguments of a call. As bases of an aggregate they are converted from left to right.
template <class... Slots>
struct Arguments : Slots... {};

// Callers give only the index; the compiler deduces Converter from the one base of Arguments that
// carries it.
template <int kIndex, class Converter>
Converter& converterAt(Indexed<kIndex, Converter>& slot) {
    return slot.converter;
}

/// Where a flat function leaves bytes or doubles.
struct Output {
    MemBlock bytes;
    DoubleArray doubles;
    int count = 0;

    const char** as(To<const char**>) { return &bytes.data; }
    const double** as(To<const double**>) { return &doubles.data; }
    int* as(To<int*>) { return &count; }
};

/// The value of one parameter of the function.
template <class Parameter, Source kSource, class Receiver, class Converted>
Parameter supply(const Receiver& receiver, Converted& arguments, Output& output) {
    if constexpr (kSource.kind == Source::kReceiver) {
        return receiver;
    } else if constexpr (kSource.kind == Source::kOutput) {
        return output.as(To<Parameter>{});
    } else if constexpr (kSource.kind == Source::kConstant && !kSource.constant.isNumber) {
        // An empty constant becomes a null pointer or an empty array, or zero where the parameter
        // is a count. A plain number has no such empty value and must get a numeric constant.
        static_assert(kSource.isCount || !std::is_arithmetic_v<Parameter>, "a number is needed here");
        return {};
    } else if constexpr (kSource.kind == Source::kConstant) {
        // Converted at compile time, so a number outside the range of an integer parameter does
        // not build. A 4 given to fixed travels as 4.0 and arrives as the int 4.
        constexpr auto kValue = static_cast<Parameter>(kSource.constant.number());
        return kValue;
    } else if constexpr (kSource.isCount) {
        return converterAt<kSource.argument>(arguments).view().len;
    } else if constexpr (passingOf<Parameter>() == Passing::kWithCount) {
        return converterAt<kSource.argument>(arguments).view().data;
    } else {
        return converterAt<kSource.argument>(arguments).as(To<Parameter>{});
    }
}

template <auto kFunction, Plan kPlan, class ArgumentIndexes,
          class = typename Signature<decltype(kFunction)>::Parameters,
          class = std::make_integer_sequence<int, Signature<decltype(kFunction)>::kArity>>
class Thunk;

template <auto kFunction, Plan kPlan, int... kArguments, class... Parameters, int... kParameters>
class Thunk<kFunction, kPlan, std::integer_sequence<int, kArguments...>, TypeList<Parameters...>,
            std::integer_sequence<int, kParameters...>> {
public:
    static REALproc address() {
        if constexpr (kPlan.role == Member::kShared) {
            return reinterpret_cast<REALproc>(&withoutObject);
        } else if constexpr (kPlan.role == Member::kProperty) {
            return reinterpret_cast<REALproc>(&asGetter);
        } else {
            return reinterpret_cast<REALproc>(&withObject);
        }
    }

private:
    template <int kIndex>
    using Converter = Argument<kPlan.types[kIndex], kPlan.rules[kIndex]>;
    using Converted = Arguments<Indexed<kArguments, Converter<kArguments>>...>;
    using ToHost = Result<kPlan.result>;
    using HostResult = typename ToHost::Type;

    static HostResult withObject(REALobjectStruct* object, typename Converter<kArguments>::Given... given) noexcept {
        try {
            const auto receiver = findReceiver(object);
            // Lives until the result has been converted, so pointers into the converted arguments
            // stay good during the call and in what it returns.
            Converted arguments{{{given}}...};
            (keepIfAsked<kArguments>(receiver.instance, arguments), ...);
            return call(object, receiver, arguments);
        } catch (...) {
            raiseCurrentException();
            // The host still expects a value after the exception: zero, null, or nothing for void.
            return HostResult();
        }
    }

    static HostResult withoutObject(typename Converter<kArguments>::Given... given) noexcept {
        // The null is never looked at, since findReceiver skips the lookup for a shared member.
        return withObject(nullptr, given...);
    }

    static HostResult asGetter(REALobjectStruct* object, Slot /*parameter*/) noexcept { return withObject(object); }

    static auto findReceiver(REALobjectStruct* object) {
        // A constructor's object has no engine object yet, so the lookup would throw.
        if constexpr (kPlan.role == Member::kShared || kPlan.role == Member::kConstructor) {
            return Wrapped<void>();
        } else {
            using First = typename Signature<decltype(kFunction)>::template Parameter<0>;
            return receiverOf<typename ReceiverOf<First>::type>(object);
        }
    }

    template <int kIndex>
    static void keepIfAsked(Instance* receiver, Converted& arguments) {
        if constexpr (kPlan.rules[kIndex].isKept && kPlan.types[kIndex].kind == HostType::kObject) {
            const Instance* const argument = converterAt<kIndex>(arguments).instance;
            // Done before the engine call, so the argument is already held when the engine stores
            // its pointer.
            if (argument) receiver->lifetime()->keep(argument->lifetime());
        }
    }

    static HostResult call(REALobjectStruct* object, const auto& receiver, Converted& arguments) {
        [[maybe_unused]] Output output;
        [[maybe_unused]] const ResultOrigin origin{receiver.instance, kPlan.caching};
        const auto run = [&] {
            return kFunction(supply<Parameters, kPlan.sources[kParameters]>(receiver, arguments, output)...);
        };

        if constexpr (kPlan.role == Member::kConstructor && !std::is_void_v<decltype(run())>) {
            auto* const made = run();
            Instance::attach(object, abc::Wrapper(made), own(made));
        } else if constexpr (kPlan.isResultTopLevel) {
            auto* const made = run();
            return Instance::create(ToHost::wrap(made), own(made)).release();
        } else if constexpr (kPlan.hasOutput && (std::is_same_v<Parameters, const char**> || ...)) {
            // The engine fills output through pointers, so it has to run before output is read.
            // Its own return value is dropped.
            run();
            return ToHost::from(MemBlock(output.bytes.data, output.count), origin);
        } else if constexpr (kPlan.hasOutput) {
            run();
            return ToHost::from(DoubleArray(output.doubles.data, output.count), origin);
        } else if constexpr (std::is_void_v<decltype(run())>) {
            static_assert(kPlan.result.kind == HostType::kNone, "the function has no result");
            run();
        } else {
            return ToHost::from(run(), origin);
        }
    }
};

}  // namespace plotwerk::plugin
