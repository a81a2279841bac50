#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

// The one instance of a manager component that lives on a node of its own, named `nodeName`,
// kept across scene loads and made on first use. `instance` reads as gone once that node has
// been destroyed (the end of a run), so the next use makes a fresh one.
template <class T>
T& KeptInstance(Engine::Ref<T>& instance, std::string_view nodeName) {
    if (!instance) {
        Engine::Node* node = Engine::SceneManager::CreateNode(std::string(nodeName));
        instance = node->AddComponent<T>();
        Engine::SceneManager::DontDestroyOnLoad(node);
    }
    return *instance;
}
