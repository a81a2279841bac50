#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "framework/data/social/ISocial.h"
#include "services/Debugger.h"
#include "services/TypeName.h"

namespace TarnFramework::Social {

// The process's social connectors, one per connector class (keyed by its dotted full name), one
// of them active: the first created, until SetSocialActive names another. Removing a connector
// from the registry leaves it active if it was. Main thread only; forgotten with the other
// singletons between runs.
//
//     auto gamecenter = TarnSocial::CreateSocial<SocialGamecenter>();
//     TarnSocial::Actives()->Initialize(onReady);
class TarnSocial final {
public:
    template <std::derived_from<ISocial> T>
    requires std::default_initializable<T>
    static std::shared_ptr<T> CreateSocial() {
        const std::string key = Singleton::FullTypeName<T>();
        auto& state = State();
        if (auto found = state.activeSocialMap.find(key); found != state.activeSocialMap.end()) {
            LogUtils::Debugger::LogErrorFormat("Social with id \"{0}\" already exits in our social system",
                                               key);
            return std::dynamic_pointer_cast<T>(found->second);
        }
        auto social = std::make_shared<T>();
        state.activeSocialMap.emplace(key, social);
        if (state.activeSocial == nullptr) state.activeSocial = social;
        return social;
    }

    template <std::derived_from<ISocial> T>
    static std::shared_ptr<T> GetSocial() {
        const std::string key = Singleton::FullTypeName<T>();
        auto& map = State().activeSocialMap;
        auto found = map.find(key);
        if (found == map.end()) {
            LogUtils::Debugger::LogErrorFormat("Social with id \"{0}\" doesnt exits in our social system",
                                               key);
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

    template <std::derived_from<ISocial> T>
    static void RemoveSocial() {
        State().activeSocialMap.erase(Singleton::FullTypeName<T>());
    }

    template <std::derived_from<ISocial> T>
    static void SetSocialActive() {
        std::shared_ptr<T> social = GetSocial<T>();
        if (social == nullptr) {
            LogUtils::Debugger::LogErrorFormat("Failed to active social with id \"{0}\"",
                                               Singleton::FullTypeName<T>());
            return;
        }
        State().activeSocial = std::move(social);
    }

    // The active connector, or none.
    static std::shared_ptr<ISocial> Actives() { return State().activeSocial; }

private:
    struct Registry {
        std::map<std::string, std::shared_ptr<ISocial>> activeSocialMap;
        std::shared_ptr<ISocial> activeSocial;
    };
    static Registry& State();
};

}  // namespace TarnFramework::Social
