#include "host/host.h"

#include <dlfcn.h>

#include "base/strings.h"
#include "host/call.h"
#include "host/entries.h"
#include "host/objects.h"

namespace plotwerk::host {

void Host::LibraryCloser::operator()(void* library) const { dlclose(library); }

Host::Host(const std::string& libraryPath, Options options)
    : library_(dlopen(libraryPath.c_str(), RTLD_LAZY)), world_(std::make_unique<World>(std::move(options))) {
    // When dlopen fails, dlsym is skipped, so dlerror still describes the failed load.
    void* const pluginMain = library_ ? dlsym(library_.get(), "REALPluginMain") : nullptr;
    if (!pluginMain) throw ProgramError(dlerror());
    start(reinterpret_cast<void (*)(Resolver)>(pluginMain));
}

Host::Host(void (*pluginMain)(Resolver), Options options) : world_(std::make_unique<World>(std::move(options))) {
    start(pluginMain);
}

// Members go in reverse order of declaration, so the world, which may still release a pending
// exception, is gone before the library is unloaded.
Host::~Host() = default;

void Host::start(void (*pluginMain)(Resolver)) {
    pluginMain(resolveEntry);
    if (!world_->registrationError.empty()) throw ProgramError(world_->registrationError);
}

Value Host::createWith(std::string_view className, const Value::List& arguments) {
    Value object = instantiate(className);
    if (!arguments.empty() || findMethod(classNamed(className), &Class::methods, "Constructor", {})) {
        object.callWith("Constructor", arguments);
    }
    return object;
}

Value Host::instantiate(std::string_view className) { return newObject(classNamed(className).name); }

Value Host::callSharedWith(std::string_view className, std::string_view name, const Value::List& arguments) {
    return invoke(pickMethod(classNamed(className), &Class::sharedMethods, name, arguments), nullptr, arguments);
}

Value Host::constant(std::string_view className, std::string_view name) const {
    for (const Class* type = &classNamed(className); type; type = superclassOf(*type)) {
        for (const std::string_view text : type->constants) {
            // For "kMax = 5", equals is 5: the name is "kMax" after trimming, and parseLiteral
            // gets " 5". A subclass is searched before its superclass and hides an equal name
            // there.
            const std::size_t equals = text.find('=');
            if (equalsIgnoringCase(trimmed(text.substr(0, equals)), name)) return parseLiteral(text.substr(equals + 1));
        }
    }
    throw ProgramError("no constant " + std::string(name));
}

const std::deque<Class>& Host::registered() const { return world_->registered; }

const Class& Host::classNamed(std::string_view name) const {
    const Class* const type = findClass(name);
    if (!type) throw ProgramError("no class " + std::string(name));
    return *type;
}

int Host::recordVersion() const { return world_->recordVersion; }

int Host::liveCount() const { return countOf(world_->live); }

void Host::throwPending() { throwPendingException(); }

}  // namespace plotwerk::host
