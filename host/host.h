// A small stand-in for the Xojo host, for tests and examples. It knows only what a plug-in registers with it.
//
//     host::Host host("Plotwerk.so");
//     auto chart = host.create("KVXYChartTQZ", 600, 400);
//     chart.call("addBarLayer", std::vector{85.0, 156.0, 179.5});
//     chart.get("yAxis").call("setTitle", "Revenue");
//     chart.call("makeChart", host::folderItem("revenue.png"));
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/declaration.h"
#include "host/value.h"

namespace plotwerk::host {

struct Options {
    double version = 2015.02;
    /// A row table makes this a console program, the other two a desktop program. GDK needs an X display.
    PictureStorage pictureStorage = PictureStorage::kRowTable;
    /// Entries, framework methods (by declaration) and framework classes that this host lacks.
    std::set<std::string, std::less<>> missing;
};

struct Method {
    Declaration declaration;
    REALproc function = nullptr;
    Slot flags = 0;
    std::optional<Slot> propertyParameter;  ///< Set for the getter of a property.
};

/// A class, or anything else that a plug-in registers under a name.
struct Class {
    enum Kind { kFramework, kClass, kExtension, kModule, kInterface, kControl };

    Kind kind = kFramework;
    std::string name;
    std::string superName;
    Slot recordVersion = 0;
    Slot flags = 0;
    Slot dataOffset = 0;
    Slot dataSize = 0;
    void (*constructor)(REALobjectStruct*) = nullptr;
    void (*destructor)(REALobjectStruct*) = nullptr;
    std::vector<Method> methods;
    std::vector<Method> sharedMethods;  ///< Also the methods of a module.
    std::vector<Method> properties;
    std::vector<std::string> constants;  ///< As registered: "name = value".
};

struct World;

/// A process has one host at a time. An exception that the plug-in raises is thrown as an `Exception` by the call
/// that caused it.
class Host {
public:
    /// Loads a plug-in library.
    explicit Host(const std::string& libraryPath, Options options = {});
    /// Starts a plug-in that is linked into this program.
    explicit Host(void (*pluginMain)(Resolver), Options options = {});
    ~Host();

    /// `New className(arguments)`.
    template <class... Arguments>
    Value create(std::string_view className, const Arguments&... arguments) {
        return createWith(className, {Value(arguments)...});
    }
    Value createWith(std::string_view className, const Value::List& arguments);
    /// An instance whose "Constructor" method has not run.
    Value instantiate(std::string_view className);

    /// Calls a shared method of a class, or a method of a module. Global methods are in the module "".
    template <class... Arguments>
    Value callShared(std::string_view className, std::string_view name, const Arguments&... arguments) {
        return callSharedWith(className, name, {Value(arguments)...});
    }
    Value callSharedWith(std::string_view className, std::string_view name, const Value::List& arguments);

    Value constant(std::string_view className, std::string_view name) const;

    /// What the plug-in registered, in order.
    const std::deque<Class>& registered() const;
    const Class& classNamed(std::string_view name) const;
    int recordVersion() const;

    /// Objects, arrays, strings, string loans and picture locks that have not been released. Releasing one twice
    /// ends the process.
    int liveCount() const;

    /// Throws the exception that the plug-in raised outside any call of ours, if there is one.
    void throwPending();

private:
    struct LibraryCloser {
        void operator()(void* library) const;
    };

    void start(void (*pluginMain)(Resolver));

    std::unique_ptr<void, LibraryCloser> library_;
    std::unique_ptr<World> world_;
};

}  // namespace plotwerk::host
