/*
 * Lets a test supply the entry of a plug-in: the constructor stores it in a file-wide variable
 * before the host gets the main function, and PluginEntry runs whichever entry was stored last.
 */
#include "runtime/test_plugin.h"

#include "plotwerk/plugin.h"

namespace plotwerk {
namespace {

std::function<void()> currentEntry;

auto pluginWith(std::function<void()> entry) {
    currentEntry = std::move(entry);
    return REALPluginMain;
}

}  // namespace

void PluginEntry() { currentEntry(); }

namespace test {

TestHost::TestHost(host::Options options, std::function<void()> entry)
    : Host(pluginWith(std::move(entry)), std::move(options)) {}

std::string TestHost::raised() try {
    throwPending();
    // Reached only when throwPending found nothing to throw.
    return "";
} catch (const host::Exception& exception) {
    return exception.what();
}

Locked<REALstringStruct> hostString(std::string_view bytes, Encoding encoding) {
    return Locked<REALstringStruct>(theHost.buildStringWithEncoding(bytes.data(), std::ssize(bytes), encoding));
}

}  // namespace test
}  // namespace plotwerk
