// Engine objects are released by their `destroy` operation; these handles call it.
#pragma once

#include <memory>
#include <utility>

namespace plotwerk {

struct Destroyer {
    template <class T>
    void operator()(T* object) const {
        object->destroy();
    }
};

/// The sole owner of an object, or of one reference to it.
template <class T>
using Owned = std::unique_ptr<T, Destroyer>;

/// A copyable reference to an object that counts its holders with `addRef` and `destroy`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(share(other.get())) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref other) noexcept {
        object_.swap(other.object_);
        return *this;
    }

    /// Takes over a reference that the caller holds, such as the one that a factory returns.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_.reset(object);
        return ref;
    }

    /// Adds a reference of its own.
    static Ref share(T* object) {
        if (object) object->addRef();
        return adopt(object);
    }

    T* get() const { return object_.get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Owned<T> object_;
};

}  // namespace plotwerk
