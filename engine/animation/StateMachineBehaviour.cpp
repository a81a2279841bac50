/*
 * Keeps one program-wide table from type name to factory, filled by registration objects and read
 * by name to make fresh behaviours.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// Built at the first call, so registration objects in other files can use it during static
// initialisation, in whatever order they run. std::less<> lets a string_view be looked up without
// building a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
    // The name is copied, not moved, because the error message still reads it.
    if (!Factories().emplace(typeName, std::move(factory)).second)
        Log::Error("State behaviour type \"" + typeName + "\" is registered twice; the first stays");
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool StateMachineBehaviour::Contains(std::string_view typeName) {
    return Factories().contains(typeName);
}

}  // namespace Engine
