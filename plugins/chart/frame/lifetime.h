#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace plotwerk::plugin {

/// The life of one top-level engine object. The host objects of that object and of all its children share it, so
/// they can be dropped in any order.
class Lifetime {
public:
    explicit Lifetime(std::function<void()> destroy) : destroyers_{std::move(destroy)} {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    /// Keeps another object, to which the engine holds a bare pointer, until this one has been destroyed. Objects
    /// that keep each other are destroyed together, once nothing else holds any of them.
    void keep(const std::shared_ptr<Lifetime>& other);

    /// What a host class remembers about the engine object. Made on first use; one type per object.
    template <class State>
    State& state() {
        if (!state_.has_value()) state_.emplace<State>();
        return std::any_cast<State&>(state_);
    }

private:
    /// Whether `other` is this one, or is kept by it at any remove.
    bool keeps(const Lifetime* other) const;
    /// Takes over the engine objects and the holds of one that keeps this one, and therefore cannot outlast it.
    void inherit(Lifetime& keeper);

    std::list<std::function<void()>> destroyers_;
    std::vector<std::shared_ptr<Lifetime>> kept_;  ///< These never form a circle.
    Lifetime* heir_ = nullptr;                     ///< Who has taken over from this one.
    std::any state_;
};

}  // namespace plotwerk::plugin
