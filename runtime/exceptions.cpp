/*
 * Creates host exception objects and raises them through theHost. All overloads end in the one
 * that takes a single host string and a number; the others first convert or join their texts. Each
 * string made on the way is held in a Locked until the raise has returned, and is then released.
 */
#include "runtime/exceptions.h"

#include <new>
#include <string>

#include "base/strings.h"
#include "runtime/host.h"
#include "runtime/host_strings.h"

namespace plotwerk {
namespace {

using LockedString = Locked<REALstringStruct>;

std::string describeOutOfBounds(int64_t value, int64_t minimum, int64_t limit, const char* parameterName,
                                const char* methodName) {
    // Value 12 in the range from 0 to limit 10, for "index" and "getData", gives "Parameter index
    // to method getData is too big. Range is 0 to 9, but value is 12." The limit is exclusive,
    // hence the 1 taken off.
    const std::string method = isNullOrEmpty(methodName) ? "" : std::string("to method ") + methodName;
    return std::string("Parameter ") + (parameterName ? parameterName : "?") + ' ' + method +
           (value < minimum ? " is too small." : " is too big.") + " Range is " + std::to_string(minimum) + " to " +
           std::to_string(limit - 1) + ", but value is " + std::to_string(value) + '.';
}

}  // namespace

void RaiseException(const char* className, REALstringStruct* message, int errorNumber) {
    Locked<REALobjectStruct> exception(theHost.newInstance(className));
    if (!exception) exception.reset(theHost.newInstance(kRuntimeException));
    // When the host cannot even create a RuntimeException, nothing is raised and the caller simply
    // goes on.
    if (!exception) return;

    theHost.setStringProperty(exception.get(), "Message", message);
    theHost.setIntProperty(exception.get(), "ErrorNumber", errorNumber);
    theHost.raiseException(exception.get());
}

void RaiseException(const char* className, const char* message, Encoding /*encoding*/, int errorNumber) {
    RaiseException(className, LockedString(CString2RBmax(message, kEncodingASCII)).get(), errorNumber);
}

void RaiseException(const char* className, REALstringStruct* a, REALstringStruct* b, REALstringStruct* c) {
    const LockedString start(theHost.addStrings(a, b));
    RaiseException(className, LockedString(theHost.addStrings(start.get(), c)).get());
}

void RaiseException(const char* className, const char* a, const char* b, const char* c, Encoding encoding) {
    // The temporaries live until the end of the full call below, so all three strings stay locked
    // while they are joined.
    const auto build = [encoding](const char* text) { return LockedString(CString2RBmax(text, encoding)); };
    RaiseException(className, build(a).get(), build(b).get(), build(c).get());
}

void RaiseQuickTimeException() { RaiseException(kUnsupportedOperationException, "QuickTime not available on Linux."); }

void RaiseOutOfBoundsException(int64_t value, int64_t minimum, int64_t limit, const char* parameterName,
                               const char* methodName) try {
    RaiseException(kOutOfBoundsException,
                   describeOutOfBounds(value, minimum, limit, parameterName, methodName).c_str());
} catch (const std::bad_alloc&) {
    // The literal goes to the host without a std::string, so this path does not repeat the
    // allocation that failed.
    RaiseException(kOutOfBoundsException, "Out of Bounds");
}

}  // namespace plotwerk
