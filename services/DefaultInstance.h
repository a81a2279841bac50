#pragma once

#include <memory>
#include <mutex>

#include "services/IInitializer.h"
#include "services/SingletonRegistry.h"

namespace TarnFramework::Singleton {

template <class T>
class ScopedInstanceOverride;

// A plain process-wide object created and initialised on first use:
//
//     class LevelController : public DefaultInstance<LevelController> {
//     public:
//         void Init() override { ... }   // runs once per instance, on the first Default()
//     };
//     LevelController::Default().Win();
//
// A thread may put its own object in place of the process-wide one with
// ScopedInstanceOverride<T>: the simulator runs one data store per thread, and tests give each
// case a fresh object. Default() initialises whichever object it hands out.
template <class T>
class DefaultInstance : public IInitializer {
public:
    static T& Default() {
        T* instance = _override;
        if (instance == nullptr) {
            std::lock_guard lock(_lock);
            if (!_instance) {
                _instance = std::make_unique<T>();
                RegisterReset();
            }
            instance = _instance.get();
        }
        if (!instance->HasInit()) {
            instance->Init();
            instance->SetHasInit(true);
        }
        return *instance;
    }

    // Forgets the process-wide instance; the next Default() creates and initialises a new one.
    // Must not run while a reference from Default() is still in use.
    static void DestroyInstance() {
        std::lock_guard lock(_lock);
        _instance.reset();
    }

    // True while the calling thread has its own object in place of the process-wide one.
    static bool HasOverride() { return _override != nullptr; }

    bool HasInit() const override { return _hasInit; }
    void SetHasInit(bool hasInit) override { _hasInit = hasInit; }
    void Init() override {}

protected:
    DefaultInstance() = default;

private:
    friend class ScopedInstanceOverride<T>;

    static void RegisterReset() {
        static const bool registered = (SingletonRegistry::Register([] { DestroyInstance(); }), true);
        (void)registered;
    }

    static inline std::unique_ptr<T> _instance;
    static inline std::mutex _lock;
    static inline thread_local T* _override = nullptr;
    bool _hasInit = false;
};

}  // namespace TarnFramework::Singleton
