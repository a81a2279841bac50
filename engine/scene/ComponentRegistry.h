#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Component;

// Component types by name, so layout files can name them and Clone can copy them.
//
// Register a type with the macro in its .cpp, at namespace scope (inside the type's namespace):
//     BJ_REGISTER_COMPONENT(MainGameUI)
// The macro is a static object: the linker keeps it only if its object file is linked. Layers
// are static libraries, so every program and test that loads layouts links the layers holding
// components whole, with `bj_link_components(<target> bj_table ...)` (engine/CMakeLists.txt),
// which links them with --whole-archive. A type that was not linked that way shows up as an
// "unknown component type" load error, never as a silently missing component.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registering a name twice keeps the first and logs an error.
    static void Register(std::string typeName, std::type_index type, Factory factory);
    // A new component of the named type with its TypeName set; nullptr for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // The registered name of a component's dynamic type; empty when it is not registered.
    static std::string NameOf(const Component& component);
    static std::string NameOf(std::type_index type);
    static bool Contains(std::string_view typeName);
};

struct ComponentRegistration {
    ComponentRegistration(std::string typeName, std::type_index type, ComponentRegistry::Factory factory) {
        ComponentRegistry::Register(std::move(typeName), type, std::move(factory));
    }
};

}  // namespace Engine

#define BJ_REGISTER_COMPONENT(Type)                                                   \
    static const ::Engine::ComponentRegistration bjComponentRegistration_##Type {     \
#Type, std::type_index(typeid(Type)), [] { return std::make_unique<Type>(); } \
    }
