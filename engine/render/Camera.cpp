/*
 * Registers the camera as a scene component and hands its layout fields to the reference binder,
 * with the clear mode passed as text.
 */
#include "engine/render/Camera.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(Camera);

void Camera::BindReferences(SceneReferences& references) {
    references.Bind("depth", depth);
    references.Bind("backgroundColor", backgroundColor);
    references.Bind("main", main);
    // Authored by name, so that a layout reads as what the camera does.
    std::string clear = clearFlags == CameraClearFlags::SolidColor ? "SolidColor" : "Depth";
    // The text starts as the current mode, so a binding that leaves it alone changes nothing;
    // other spellings throw, the empty text included.
    references.Bind("clearFlags", clear);
    if (clear == "SolidColor")
        clearFlags = CameraClearFlags::SolidColor;
    else if (clear == "Depth")
        clearFlags = CameraClearFlags::Depth;
    else
        throw SceneLoadError("Camera: clearFlags \"" + clear + "\" is not SolidColor or Depth");
}

}  // namespace Engine
