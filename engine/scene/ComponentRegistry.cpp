/*
 * Keeps two tables, name to factory and C++ type to name, which registrations fill and Create and
 * NameOf read.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

struct Registry {
    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    std::map<std::type_index, std::string> names;
};

// Built on first use: registrations run during static initialisation, in any order.
Registry& Entries() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, std::type_index type, Factory factory) {
    Registry& r = Entries();
    if (r.factories.contains(typeName)) {
        Log::Error("Component type '" + typeName + "' is registered twice; the first registration is kept");
        return;
    }
    // If one type is registered under two names, emplace keeps the first for NameOf, though Create
    // accepts both. The name is copied here because the next line moves it away.
    r.names.emplace(type, typeName);
    r.factories.emplace(std::move(typeName), std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    Registry& r = Entries();
    auto it = r.factories.find(typeName);
    if (it == r.factories.end()) return nullptr;
    std::unique_ptr<Component> component = it->second();
    component->_typeName = it->first;
    return component;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // Component is polymorphic, so typeid on the reference yields the derived type.
    return NameOf(std::type_index(typeid(component)));
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    Registry& r = Entries();
    auto it = r.names.find(type);
    return it == r.names.end() ? std::string() : it->second;
}

bool ComponentRegistry::Contains(std::string_view typeName) {
    return Entries().factories.contains(typeName);
}

}  // namespace Engine
