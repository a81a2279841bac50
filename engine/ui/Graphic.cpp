/*
 * Exchanges a graphic's authored fields, its colour and raycast flag, with the layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneReferences.h"

namespace Engine {

void Graphic::BindReferences(SceneReferences& references) {
    references.Bind("color", color);
    references.Bind("raycastTarget", raycastTarget);
}

}  // namespace Engine
