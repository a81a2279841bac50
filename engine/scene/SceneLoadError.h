#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A layout file that cannot be turned into a scene: missing file, bad JSON, unknown component
// type, a reference to a missing node or of the wrong type, a mistyped value. The message names
// the scene (or template), the node path and the field.
class SceneLoadError : public std::runtime_error {
public:
    explicit SceneLoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
