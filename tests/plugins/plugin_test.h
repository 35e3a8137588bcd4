#pragma once

#include <gmock/gmock.h>

#include "host/host.h"
#include "plotwerk/plotwerk.h"
#include "plotwerk/plugin.h"

namespace plotwerk::test {

/// A host running the plug-in that is linked into this program. Nothing may be alive when a test ends.
class PluginTest : public testing::Test {
protected:
    explicit PluginTest(host::Options options = {}) : host_(REALPluginMain, std::move(options)) {}
    ~PluginTest() override { EXPECT_EQ(host_.liveCount(), 0); }

    host::Host host_;
};

/// Matches a function that raises a host exception: `EXPECT_THAT([&] { ... }, Raises("NilObjectException: ..."))`.
inline auto Raises(const std::string& classAndMessage) {
    return testing::ThrowsMessage<host::Exception>(classAndMessage);
}

inline const std::string kNotInitialised = "KVNotInitialzedExceptionTQZ: Object not initialzed correctly.";

}  // namespace plotwerk::test
