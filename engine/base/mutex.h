#pragma once

#include <mutex>

namespace plotwerk::nqv {

/// Guards process-wide state. Not recursive.
using Mutex = std::mutex;

}  // namespace plotwerk::nqv
