#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "host/host.h"
#include "runtime/host.h"

namespace plotwerk::test {

/// A host running a plug-in that consists of the runtime and the given entry. Nothing may be alive when it ends.
class TestHost : public host::Host {
public:
    explicit TestHost(
        host::Options options = {}, std::function<void()> entry = [] {});
    ~TestHost() { EXPECT_EQ(liveCount(), 0); }

    /// The pending exception as "class: message", or the empty text.
    std::string raised();
};

/// A host string with exactly these bytes and this encoding.
Locked<REALstringStruct> hostString(std::string_view bytes, Encoding encoding);

template <class Function>
REALproc proc(Function* function) {
    return reinterpret_cast<REALproc>(function);
}

}  // namespace plotwerk::test
