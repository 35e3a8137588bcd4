/*
 * Ties host objects to engine objects through a pointer stored in the host object's own data.
 * attach fills that slot and detach clears it, each deleting what was there. An Instance locks its
 * owner's host object and shares a lifetime; an owner remembers cached children by plain pointers,
 * which the child's destructor removes.
 */
#include "plugins/chart/frame/instance.h"

#include <algorithm>
#include <utility>

#include "plugins/chart/frame/host_class.h"

namespace plotwerk::plugin {
namespace {

// The offset comes from the record of the root class, which declares the data.
Instance*& slotOf(REALobjectStruct* object, ClassId root) {
    return *reinterpret_cast<Instance**>(reinterpret_cast<char*>(object) + recordOf(root).dataOffset);
}

}  // namespace

Instance* Instance::find(REALobjectStruct* object, ClassId root) { return object ? slotOf(object, root) : nullptr; }

void Instance::attach(REALobjectStruct* object, const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime,
                      const Instance* owner) {
    const ClassId root = wrapper.hostClass().root();
    // The new instance is in the slot before the old one is deleted.
    delete std::exchange(slotOf(object, root), new Instance(object, wrapper, std::move(lifetime), owner));
}

void Instance::detach(REALobjectStruct* object, ClassId root) { delete std::exchange(slotOf(object, root), nullptr); }

HostObject Instance::create(const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime, const Instance* owner) {
    HostObject object(theHost.newInstance(wrapper.hostClass().name()));
    if (object) attach(object.get(), wrapper, std::move(lifetime), owner);
    return object;
}

Instance::Instance(REALobjectStruct* object, const abc::Wrapper& wrapper, std::shared_ptr<Lifetime> lifetime,
                   const Instance* owner)
    : object_(object),
      wrapper_(wrapper),
      owner_(locked(owner ? owner->object_ : nullptr)),
      ownerRoot_(owner ? owner->wrapper_.hostClass().root() : ClassId()),
      lifetime_(std::move(lifetime)) {}

Instance::~Instance() {
    // The owner is looked up anew through its host object, since it may have been detached or
    // given another Instance meanwhile.
    if (Instance* const owner = find(owner_.get(), ownerRoot_)) std::erase(owner->cachedChildren_, this);
}

HostObject Instance::childObject(const abc::Wrapper& child, Caching caching) {
    if (caching == Caching::kNone) return create(child, lifetime_, this);

    const auto earlier = std::find_if(cachedChildren_.begin(), cachedChildren_.end(), [&](const Instance* cached) {
        return cached->wrapper_.identity() == child.identity();
    });
    if (earlier != cachedChildren_.end()) {
        if (caching == Caching::kReuse) return locked((*earlier)->object_);
        // The replaced object lives on while the program holds it, but is no longer found for
        // reuse.
        cachedChildren_.erase(earlier);
    }
    HostObject object = create(child, lifetime_, this);
    if (object) cachedChildren_.push_back(find(object.get(), child.hostClass().root()));
    return object;
}

}  // namespace plotwerk::plugin
