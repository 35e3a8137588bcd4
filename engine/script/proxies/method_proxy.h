// A proxy stands behind one script name: it converts the caller's values, calls the operation and stores the result.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "base/signature.h"
#include "script/converter.h"

namespace plotwerk::script {

/// Writes the message of a failure, cut to the size of the caller's buffer, and gives false.
bool fail(char* message, std::string_view text);
bool wrongArgNo(char* message, int expected, int received);

// Positions in a conversion error; the arguments count from 1.
inline constexpr int kReceiverPosition = 0;
inline constexpr int kResultPosition = -1;

bool conversionError2(char* message, int position, const TypeName& type);

template <class T>
bool conversionError(char* message, int position) {
    return conversionError2(message, position, kTypeName<T>);
}

class MethodProxy {
public:
    virtual ~MethodProxy() = default;

    /// `values` begins with the name. On false either nothing was called, or only storing the result failed.
    virtual bool run(int count, void** values, void* result, Converter* converter, char* message) const = 0;
};

/// Converts from left to right and stops at the first value that does not fit.
template <class... Arguments>
bool convertArguments(void** values, std::tuple<Arguments...>& arguments, Converter* converter, char* message) {
    int position = 0;
    const auto convert = [&]<class T>(T& argument) {
        return converter->fromVariant(values[position++], &argument) || conversionError<T>(message, position);
    };
    return std::apply([&](Arguments&... each) { return (convert(each) && ...); }, arguments);
}

/// An operation without a result leaves the place as it is.
template <class Call>
bool callAndStore(Call call, void* place, Converter* converter, char* message) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return true;
    } else {
        const Result result = call();
        return !place || converter->toVariant(result, place) || conversionError<Result*>(message, kResultPosition);
    }
}

/// `Operation` is a member of `Receiver` or of one of its bases, or a function that takes the receiver first.
template <class Receiver, class Operation, class... Arguments>
class MethodProxyImpl final : public MethodProxy {
public:
    explicit MethodProxyImpl(Operation operation) : operation_(operation) {}

    bool run(int count, void** values, void* result, Converter* converter, char* message) const override {
        constexpr int kExpected = sizeof...(Arguments);
        if (count != kExpected + 2) return wrongArgNo(message, kExpected, count - 2);

        Receiver* receiver = nullptr;
        if (!converter->fromVariant(values[1], &receiver) || !receiver) {
            return conversionError<Receiver*>(message, kReceiverPosition);
        }
        std::tuple<Arguments...> arguments;
        const auto call = [&](Arguments... each) { return std::invoke(operation_, receiver, each...); };
        return convertArguments(values + 2, arguments, converter, message) &&
               callAndStore([&] { return std::apply(call, arguments); }, result, converter, message);
    }

private:
    Operation operation_;
};

template <class Result, class... Arguments>
class FuncProxyImpl final : public MethodProxy {
public:
    explicit FuncProxyImpl(Result (*function)(Arguments...)) : function_(function) {}

    bool run(int count, void** values, void* result, Converter* converter, char* message) const override {
        constexpr int kExpected = sizeof...(Arguments);
        if (count != kExpected + 1) return wrongArgNo(message, kExpected, count - 1);

        std::tuple<Arguments...> arguments;
        return convertArguments(values + 1, arguments, converter, message) &&
               callAndStore([&] { return std::apply(function_, arguments); }, result, converter, message);
    }

private:
    Result (*function_)(Arguments...);
};

}  // namespace plotwerk::script
