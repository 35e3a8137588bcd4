// What stands behind a host object. The instance data of every root class is one pointer to an `Instance`, which is
// null until a constructor has run.
#pragma once

#include <memory>
#include <vector>

#include "plugins/chart/frame/errors.h"
#include "plugins/chart/frame/lifetime.h"
#include "plugins/chart/frame/wrapper.h"
#include "runtime/host.h"

namespace plotwerk::plugin {

using HostObject = Locked<REALobjectStruct>;

/// What becomes of the host object that was handed out for a child before, while the program still holds it.
enum class Caching {
    kNone,     ///< Every call makes a new one.
    kReuse,    ///< It is handed out again.
    kReplace,  ///< A new one takes its place.
};

class Instance {
public:
    /// The instance behind an object of a class under `root`; null for nil and for an object without one.
    static Instance* find(REALobjectStruct* object, ClassId root);

    /// Gives a host object an engine object, in place of any earlier one. The owner, which may be nil, stays locked.
    static void attach(REALobjectStruct* object, const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime,
                       const Instance* owner = nullptr);
    /// Leaves the host object without an engine object, and frees that if nothing else holds it.
    static void detach(REALobjectStruct* object, ClassId root);

    /// A new host object of the wrapper's class; nil when the host cannot make one.
    static HostObject create(const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime,
                             const Instance* owner = nullptr);

    ~Instance();

    REALobjectStruct* object() const { return object_; }
    const abc::Wrapper& wrapper() const { return wrapper_; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

    /// The host object for a child of this engine object. It keeps this host object alive.
    HostObject childObject(const abc::Wrapper& child, Caching caching = Caching::kNone);

private:
    Instance(REALobjectStruct* object, const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime,
             const Instance* owner);

    REALobjectStruct* object_;
    abc::Wrapper wrapper_;
    HostObject owner_;
    ClassId ownerRoot_;
    std::shared_ptr<Lifetime> lifetime_;
    /// Not locked, since each locks this object. A child takes itself off the list when it goes.
    std::vector<const Instance*> cachedChildren_;
};

/// A method's receiver or an object argument, for a method with a body of its own. Null members stand for a nil
/// argument or one without an engine object.
template <class Handle>
struct Wrapped {
    Instance* instance = nullptr;
    Handle* handle = nullptr;

    Wrapped() = default;
    explicit Wrapped(Instance* found)
        : instance(found), handle(found ? found->wrapper().template as<Handle>() : nullptr) {}

    operator Handle*() const { return handle; }
    Instance* operator->() const { return instance; }
};

/// The engine object behind a host object that another plug-in hands over, which may be of any class. Null for nil,
/// for an object that is not of the handle's host class or a subclass, and for one that has no engine object. The
/// host answers for the class first: an object of another class has other data at that place, or ends before it.
template <class Handle>
Handle* engineObjectOf(REALobjectStruct* object) {
    constexpr ClassId kClass = abc::Kind<Handle>::kClass;
    if (!REALObjectIsA(object, kClass.name())) return nullptr;
    const Instance* const found = Instance::find(object, kClass.root());
    return found ? found->wrapper().as<Handle>() : nullptr;
}

/// Takes over a new top-level engine object. Null means that the engine ran out of memory.
template <class Handle>
std::shared_ptr<Lifetime> own(Handle* handle) {
    if (!handle) throw std::bad_alloc();
    std::unique_ptr<Handle, void (*)(Handle*)> guard(handle, abc::destroy<Handle>);
    auto lifetime = std::make_shared<Lifetime>([handle] { abc::destroy(handle); });
    static_cast<void>(guard.release());
    return lifetime;
}

}  // namespace plotwerk::plugin
