#pragma once

#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "services/KeptInstance.h"
#include "services/SingletonRegistry.h"
#include "services/TypeName.h"

namespace TarnFramework::Singleton {

// A component of which one lives for the whole run, on a node kept across scene loads:
//
//     class SoundManager : public MonoSingleton<SoundManager> {
//         void Awake() override { if (!ClaimInstance()) return; ... }
//         void CleanUp() override { ... }
//     };
//     SoundManager* manager = SoundManager::Instance();   // found in the scenes or created
//
// Once the instance has been destroyed (at shutdown) Instance() gives none for the rest of
// the run, so that nothing brings a manager back to life while the process tears down.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    // The live instance, else the first active T in the loaded scenes, else a new one on a node
    // "[<full type name>]" kept across loads. None once the instance has been destroyed.
    static T* Instance() {
        if (_isApplicationQuit) return nullptr;
        // Recursive: creating the instance runs its Awake, which claims the instance again.
        std::lock_guard lock(_lock);
        RegisterReset();
        if (!Kept::Get()) {
            auto found = Engine::SceneManager::FindObjectsOfType<T>();
            if (!found.empty()) {
                Kept::Set(found.front());
                if (found.size() > 1)
                    Engine::Log::Error(
                        "There is more than 1 instance of this class in scene view , please check it");
            }
        }
        return Kept::GetOrCreate("[" + FullTypeName<T>() + "]");
    }

protected:
    MonoSingleton() = default;

    // For the derived component's Awake: becomes the instance and keeps its node across loads,
    // or, when another live instance exists, purges itself and returns false (the caller must
    // then do nothing else).
    bool ClaimInstance() {
        std::lock_guard lock(_lock);
        RegisterReset();
        T* self = static_cast<T*>(this);
        if (Kept::Get() && Kept::Get() != self) {
            Purged();
            return false;
        }
        Kept::Keep(self);
        return true;
    }

    // The duplicate destroys its own node.
    void Purged() {
        _isPurged = true;
        GetNode()->Destroy();
    }

    bool IsPurged() const { return _isPurged; }

    // Runs when this component's node is destroyed; derived classes release what they hold here.
    virtual void CleanUp() {}

    void OnDestroy() final {
        CleanUp();
        if (_isPurged) return;
        std::lock_guard lock(_lock);
        _isApplicationQuit = true;
        if (Kept::Get() == static_cast<T*>(this)) Kept::Forget();
    }

private:
    using Kept = KeptInstance<T>;

    static void RegisterReset() {
        static const bool registered = (SingletonRegistry::Register([] {
                                            std::lock_guard lock(_lock);
                                            Kept::Forget();
                                            _isApplicationQuit = false;
                                        }),
                                        true);
        (void)registered;
    }

    static inline std::recursive_mutex _lock;
    bool _isPurged = false;
    static inline bool _isApplicationQuit = false;
};

}  // namespace TarnFramework::Singleton
