#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

// Base of everything a handle can point at (nodes, components). Destroying the object
// expires its liveness token, so every `Ref` to it reads as gone instead of dangling.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> AliveToken() const { return _alive; }
    bool IsAlive() const { return _alive != nullptr; }
    // Unique for the process lifetime, never reused: what the object is known by where an
    // address could be taken over by a later object.
    std::uint64_t Id() const { return _id; }

protected:
    // Makes every handle read as gone from now on, before the object itself is freed: a node
    // or component marked for destruction must not be reached through handles any more.
    void ExpireAliveToken() { _alive.reset(); }

private:
    static inline std::atomic<std::uint64_t> _nextId{1};
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
    std::uint64_t _id = _nextId++;
};

// A non-owning handle that reads as null once its object is destroyed (or marked destroyed).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->AliveToken() : std::weak_ptr<const void>{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _alive.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _alive;
};

}  // namespace Engine
