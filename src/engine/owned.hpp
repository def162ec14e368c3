#pragma once

#include <memory>

namespace quorvane {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns a C library's object and releases it with that library's function.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace quorvane
