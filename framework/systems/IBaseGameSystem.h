#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "services/Debugger.h"
#include "services/TypeName.h"

namespace TarnFramework::Gameplay::GameSystem {

// A set of interchangeable implementations of T, one per implementation type, keyed by the
// type's dotted full name; one of them is the active one. The registry shares ownership with
// the callers it hands an implementation to, so one kept past its removal stays valid.
//
//     sound.Add<SimpleSoundSystem>().Add<OtherSound>();   // the first one added is active
//     sound.Active<OtherSound>();                         // switches
template <class T>
class IBaseGameSystem {
public:
    virtual ~IBaseGameSystem() = default;

    template <std::derived_from<T> U>
    requires std::default_initializable<U> IBaseGameSystem& Add() {
        auto system = std::make_shared<U>();
        std::string key = Singleton::FullTypeName<U>();
        if (_managedSystem.contains(key)) {
            LogUtils::Debugger::LogErrorFormat("System {0} already exist", key);
            return *this;
        }
        if (_managedSystem.empty()) _defaultSystem = system;
        _managedSystem.emplace(std::move(key), std::move(system));
        return *this;
    }

    // The active implementation is cleared only with the last one: removing it while others
    // remain leaves it active (and alive, held here) though no longer registered, so the
    // operations that go over every registered implementation no longer reach it.
    template <std::derived_from<T> U>
    void Remove() {
        _managedSystem.erase(Singleton::FullTypeName<U>());
        if (_managedSystem.empty()) _defaultSystem.reset();
    }

    template <std::derived_from<T> U>
    std::shared_ptr<U> Active() {
        std::shared_ptr<U> system = Find<U>();
        if (system != nullptr) _defaultSystem = system;
        return system;
    }

    std::shared_ptr<T> Active() const { return _defaultSystem; }

    template <std::derived_from<T> U>
    std::shared_ptr<U> Get() const {
        return Find<U>();
    }

    bool IsCurrentActiveSystemAvailable() const { return _defaultSystem != nullptr; }

protected:
    const std::map<std::string, std::shared_ptr<T>>& Registered() const { return _managedSystem; }

private:
    template <class U>
    std::shared_ptr<U> Find() const {
        const std::string key = Singleton::FullTypeName<U>();
        auto entry = _managedSystem.find(key);
        if (entry == _managedSystem.end()) {
            LogUtils::Debugger::LogErrorFormat("System {0} did not exits", key);
            return nullptr;
        }
        // Registered under U's own name, so it is a U.
        return std::static_pointer_cast<U>(entry->second);
    }

    std::map<std::string, std::shared_ptr<T>> _managedSystem;
    std::shared_ptr<T> _defaultSystem;
};

}  // namespace TarnFramework::Gameplay::GameSystem
