/*
 * Translates the C++ exception being handled into a host exception, rethrowing it to tell its
 * type.
 */
#include "plugins/chart/frame/errors.h"

#include <new>
#include <stdexcept>

namespace plotwerk::plugin {
namespace {

constexpr HostError kOutOfMemory{kOutOfMemoryException, "Out of memory."};

void raise(const HostError& error) {
    RaiseException(error.className, error.message, kEncodingASCII, error.errorNumber);
}

}  // namespace

void raiseCurrentException() noexcept {
    try {
        // Needs a current exception, so call this from a catch block; without one, throw would end
        // the program.
        throw;
    } catch (const NothingToDo&) {
    } catch (const HostError& error) {
        raise(error);
    } catch (const std::bad_alloc&) {
        raise(kOutOfMemory);
    } catch (const std::length_error&) {
        raise(kOutOfMemory);
    } catch (...) {
        raise({kRuntimeException, "Unexpected failure."});
    }
}

}  // namespace plotwerk::plugin
