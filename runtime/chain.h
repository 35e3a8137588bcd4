#pragma once

#include <forward_list>
#include <utility>

namespace plotwerk {

/// Keeps texts, views or paths alive, each at a fixed address, while an array of their pointers is in use.
template <class Value>
using Chain = std::forward_list<Value>;

template <class Value, class... Arguments>
Value& addToChain(Chain<Value>& chain, Arguments&&... arguments) {
    return chain.emplace_front(std::forward<Arguments>(arguments)...);
}

}  // namespace plotwerk
