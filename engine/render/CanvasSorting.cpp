/*
 * Registers the component and binds its one layout field, the order that DrawOrder's Collect
 * reads.
 */
#include "engine/render/CanvasSorting.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"

namespace Engine {

BJ_REGISTER_COMPONENT(CanvasSorting);

void CanvasSorting::BindReferences(SceneReferences& references) {
    references.Bind("sortingOrder", sortingOrder);
}

}  // namespace Engine
