#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace plotwerk::plugin {

/// The life of one top-level engine object. The host objects of that object and of all its children share it, so
/// they can be dropped in any order.
class Lifetime {
public:
    explicit Lifetime(std::function<void()> destroy) : destroy_(std::move(destroy)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { destroy_(); }

    /// Keeps another object, to which the engine holds a bare pointer, until this one has been destroyed. Objects
    /// that kept each other would never go, so a hold that would close a circle is not taken.
    void keep(const std::shared_ptr<Lifetime>& other);

    /// What a host class remembers about the engine object. Made on first use; one type per object.
    template <class State>
    State& state() {
        if (!state_.has_value()) state_.emplace<State>();
        return std::any_cast<State&>(state_);
    }

private:
    bool keeps(const Lifetime* other) const;

    std::function<void()> destroy_;
    std::vector<std::shared_ptr<Lifetime>> kept_;
    std::any state_;
};

}  // namespace plotwerk::plugin
