#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/scene/Object.h"

namespace TarnFramework::Messenger {

// Who listens: a receiver object and one of its methods. Two listeners are the same when
// receiver and method are equal, however often they were made, so a caller unsubscribes with
// a listener made afresh from the same receiver and method.
//
// A receiver that is an engine object (a component) is watched: once it is destroyed the
// listener reads as gone and is skipped, without touching the freed receiver.
class TarnListener {
public:
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> TarnListener(Receiver* receiver, Method method)
        : _receiver(static_cast<const void*>(receiver)), _methodType(typeid(Method)) {
        static_assert(sizeof(Method) <= sizeof(_method), "member function pointer larger than expected");
        std::memcpy(_method.data(), &method, sizeof(Method));
        if constexpr (std::derived_from<Receiver, Engine::Object>) {
            _alive = receiver->AliveToken();
            _watched = true;
        }
    }

    // False once a watched receiver has been destroyed.
    bool IsAlive() const { return !_watched || !_alive.expired(); }

    friend bool operator==(const TarnListener& a, const TarnListener& b) {
        return a._receiver == b._receiver && a._methodType == b._methodType && a._method == b._method;
    }

private:
    const void* _receiver;
    std::type_index _methodType;
    // The member function pointer's bytes: its representation is fixed for one method of one
    // class, which is all that equality needs. Zero-filled beyond the pointer's own size.
    std::array<unsigned char, 2 * sizeof(void*)> _method{};
    std::weak_ptr<const void> _alive;
    bool _watched = false;
};

}  // namespace TarnFramework::Messenger
