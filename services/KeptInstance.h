#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace TarnFramework::Singleton {

// The one instance of a component T that lives on a node kept across scene loads: the holder
// behind MonoSingleton and the managers made on first use (AdsManager::GetInstance()).
//
//     AdsManager& manager = *KeptInstance<AdsManager>::GetOrCreate("AdsManager");
//
// The instance is held by handle, so it reads as gone once its node has been destroyed (the end
// of a run): the next GetOrCreate then makes a fresh one.
template <class T>
class KeptInstance {
public:
    KeptInstance() = delete;

    // The live instance, or none.
    static T* Get() { return _instance.Get(); }

    // The live instance, else a new T on a node named `nodeName`, kept across scene loads.
    static T* GetOrCreate(std::string_view nodeName) {
        if (!_instance) {
            Engine::Node* node = Engine::SceneManager::CreateNode(std::string(nodeName));
            _instance = node->AddComponent<T>();
            Engine::SceneManager::DontDestroyOnLoad(node);
        }
        return _instance.Get();
    }

    // Makes `instance` the one, leaving its node to the scene it is in.
    static void Set(T* instance) { _instance = instance; }
    // Makes `instance` the one and keeps its node across scene loads.
    static void Keep(T* instance) {
        _instance = instance;
        Engine::SceneManager::DontDestroyOnLoad(instance->GetNode());
    }
    static void Forget() { _instance = nullptr; }

private:
    static inline Engine::Ref<T> _instance;
};

}  // namespace TarnFramework::Singleton
