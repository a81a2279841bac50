#pragma once

#include "services/DefaultInstance.h"

namespace TarnFramework::Singleton {

// Makes T::Default() return `instance` on the calling thread while this object lives. Nests:
// the previous override comes back when this one ends.
template <class T>
class ScopedInstanceOverride {
public:
    explicit ScopedInstanceOverride(T& instance) : _previous(DefaultInstance<T>::_override) {
        DefaultInstance<T>::_override = &instance;
    }
    ~ScopedInstanceOverride() { DefaultInstance<T>::_override = _previous; }
    ScopedInstanceOverride(const ScopedInstanceOverride&) = delete;
    ScopedInstanceOverride& operator=(const ScopedInstanceOverride&) = delete;

private:
    T* _previous;
};

}  // namespace TarnFramework::Singleton
