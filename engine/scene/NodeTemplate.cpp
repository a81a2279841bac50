/*
 * Loads a template's tree once through SceneLoader and then stamps out instances by cloning that
 * prototype.
 */
#include "engine/scene/NodeTemplate.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

NodeTemplate::NodeTemplate(std::string path, std::unique_ptr<Node> prototype)
    : _path(std::move(path)), _prototype(std::move(prototype)) {}

// Defined here because the header merely declares Node, and deleting the prototype needs its full
// type.
NodeTemplate::~NodeTemplate() = default;

std::shared_ptr<const NodeTemplate> NodeTemplate::Parse(std::string_view templatePath) {
    return std::make_shared<const NodeTemplate>(std::string(templatePath),
                                                SceneLoader::LoadTemplate(templatePath));
}

Node* NodeTemplate::Instantiate(Node* parent) const {
    return _prototype->Clone(parent);
}

}  // namespace Engine
