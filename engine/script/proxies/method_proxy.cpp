/*
 * Words the failures of a call and puts them into the caller's buffer, which may be null. Each
 * function gives false, so a proxy can return its result directly.
 */
#include "script/proxies/method_proxy.h"

namespace plotwerk::script {

bool fail(char* message, std::string_view text) {
    // `copy` returns the number of characters written, at most one less than the buffer holds,
    // which is where the terminator goes.
    if (message) message[text.copy(message, PLOTWERK_MESSAGE_SIZE - 1)] = '\0';
    return false;
}

bool wrongArgNo(char* message, int expected, int received) {
    return fail(message, "Wrong number of arguments; expecting " + std::to_string(expected) + " but received " +
                             std::to_string(received));
}

bool conversionError2(char* message, int position, const TypeName& type) {
    const std::string what = position == kReceiverPosition ? "object pointer"
                             : position == kResultPosition ? "return value"
                                                           : "argument " + std::to_string(position);
    return fail(message, "Error converting " + what + " to type " + type.code());
}

}  // namespace plotwerk::script
