#pragma once

#include <functional>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>

namespace Zelvane::App::Core::Data {

// A switch on types:
//
//     TypeSwitch::Do(typeid(item), {TypeSwitch::Case<InventoryItem>([&] { ... }),
//                                   TypeSwitch::Default([&] { ... })});
class TypeSwitch {
public:
    struct CaseInfo {
        bool IsDefault = false;
        std::type_index Target = typeid(void);
        std::function<void()> Action;
    };

    template <class T>
    static CaseInfo Case(std::function<void()> action) {
        return {false, typeid(T), std::move(action)};
    }
    static CaseInfo Default(std::function<void()> action) { return {true, typeid(void), std::move(action)}; }

    // Runs the first case whose type is `type`, or the first default before it; nothing when
    // none fits. A case of another type never runs.
    static void Do(const std::type_info& type, std::initializer_list<CaseInfo> cases) {
        for (const CaseInfo& info : cases) {
            if (!info.IsDefault && info.Target != std::type_index(type)) continue;
            if (info.Action) info.Action();
            return;
        }
    }
};

}  // namespace Zelvane::App::Core::Data
