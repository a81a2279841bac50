#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace Engine {

class Component;

// What a component's BindReferences sees: one typed call per scene reference or authored value.
//
//     void MainGameUI::BindReferences(SceneReferences& refs) {
//         refs.Bind("_dealerSlot", _dealerSlot);      // SlotView*: component on the node at the path
//         refs.Bind("_potList", _potList);            // std::vector<Node*>: array of paths
//         refs.BindOptional("_banner", _banner);      // may be absent or null
//         refs.Bind("_speed", _speed);                // float from "fields"; keeps its default if absent
//     }
//
// References (`Node*`, `T*` of a component type, `Ref<T>`, and `std::vector`s of them) come from
// the layout's "refs" and are required unless bound with BindOptional. Values (`float`, `int`,
// `int64_t`, `bool`, `std::string`, `Vector2`, `Vector3`, `Color`, and vectors of them) come from
// "fields" and keep the component's default when absent. A missing node, a node without the
// component, a missing required reference, a mistyped value or a key no Bind asked for is a
// SceneLoadError. Clone runs the same calls to copy these fields, remapping references into the
// cloned subtree.
class SceneReferences {
public:
    enum class Mode { Load, Capture, Apply };

    template <class T>
    void Bind(std::string_view name, T& field) {
        BindField(name, field, false);
    }
    template <class T>
    void BindOptional(std::string_view name, T& field) {
        BindField(name, field, true);
    }

    Mode GetMode() const { return _mode; }

    // --- Used by the loader and by Clone, not by components. ---
    struct LoadSource {
        const void* refs = nullptr;    // nlohmann::json object or null
        const void* fields = nullptr;  // nlohmann::json object or null
        std::function<Node*(std::string_view path)> resolve;
        std::string origin;  // scene or template name
        std::string nodePath;
        std::string componentType;
    };
    static SceneReferences ForLoad(LoadSource source);
    static SceneReferences ForCapture();
    // Applies what `captured` recorded; pointers found in `remap` are replaced by their image.
    static SceneReferences ForApply(const SceneReferences& captured,
                                    const std::map<const Object*, Object*>* remap);
    // Throws for every "refs"/"fields" key that no Bind asked for.
    void CheckAllUsed() const;

private:
    // The object type a reference field points at (Node or a component type), void otherwise.
    template <class T>
    struct Target {
        using Type = void;
    };
    template <class T>
    struct Target<T*> {
        using Type = std::remove_cv_t<T>;
    };
    template <class T>
    struct Target<Ref<T>> {
        using Type = std::remove_cv_t<T>;
    };
    template <class T>
    using TargetOf = typename Target<T>::Type;

    template <class T>
    static constexpr bool IsReference() {
        using Pointed = TargetOf<T>;
        if constexpr (std::is_void_v<Pointed>)
            return false;
        else
            return std::is_same_v<Pointed, Node> || std::is_base_of_v<Component, Pointed>;
    }
    template <class T>
    struct IsReferenceList : std::false_type {};
    template <class T>
    struct IsReferenceList<std::vector<T>> : std::bool_constant<IsReference<T>()> {};

    template <class T>
    void BindField(std::string_view name, T& field, bool optional) {
        if constexpr (IsReferenceList<T>::value) {
            BindReferenceList(name, field, optional);
        } else if constexpr (IsReference<T>()) {
            BindReference(name, field, optional);
        } else {
            BindValue(name, field);
        }
    }

    // A reference as the object it points at: a node, or a component (nullptr for none).
    template <class T>
    static const Object* AsObject(const T& field) {
        if constexpr (std::is_pointer_v<T>)
            return field;
        else
            return field.Get();
    }
    template <class T>
    T FromNode(std::string_view name, Node* node) const {
        using Pointed = TargetOf<T>;
        if (!node) return T{};
        if constexpr (std::is_same_v<Pointed, Node>) {
            return T(node);
        } else {
            auto* component = node->GetComponent<Pointed>();
            if (!component) FailWrongType(name, *node, std::type_index(typeid(Pointed)));
            return T(component);
        }
    }
    template <class T>
    static T FromObject(Object* object) {
        return T(dynamic_cast<TargetOf<T>*>(object));
    }

    template <class T>
    void BindReference(std::string_view name, T& field, bool optional) {
        switch (_mode) {
            case Mode::Load:
                field = FromNode<T>(name, LoadNode(name, optional));
                break;
            case Mode::Capture:
                Record(name, std::any(AsObject(field)));
                break;
            case Mode::Apply:
                if (auto* stored = Recorded(name))
                    field = FromObject<T>(Remap(std::any_cast<const Object*>(*stored)));
                break;
        }
    }
    template <class T>
    void BindReferenceList(std::string_view name, std::vector<T>& field, bool optional) {
        switch (_mode) {
            case Mode::Load: {
                std::vector<Node*> nodes = LoadNodeList(name, optional);
                field.clear();
                for (Node* node : nodes) field.push_back(FromNode<T>(name, node));
                break;
            }
            case Mode::Capture: {
                std::vector<const Object*> objects;
                for (auto& element : field) objects.push_back(AsObject(element));
                Record(name, std::any(std::move(objects)));
                break;
            }
            case Mode::Apply:
                if (auto* stored = Recorded(name)) {
                    field.clear();
                    for (const Object* object : std::any_cast<const std::vector<const Object*>&>(*stored))
                        field.push_back(FromObject<T>(Remap(object)));
                }
                break;
        }
    }
    template <class T>
    void BindValue(std::string_view name, T& field) {
        switch (_mode) {
            case Mode::Load:
                LoadValue(name, field);
                break;
            case Mode::Capture:
                Record(name, std::any(field));
                break;
            case Mode::Apply:
                if (auto* stored = Recorded(name)) field = std::any_cast<const T&>(*stored);
                break;
        }
    }

    Node* LoadNode(std::string_view name, bool optional);
    std::vector<Node*> LoadNodeList(std::string_view name, bool optional);
    void LoadValue(std::string_view name, float& value);
    void LoadValue(std::string_view name, double& value);
    void LoadValue(std::string_view name, int& value);
    void LoadValue(std::string_view name, std::int64_t& value);
    void LoadValue(std::string_view name, bool& value);
    void LoadValue(std::string_view name, std::string& value);
    void LoadValue(std::string_view name, Vector2& value);
    void LoadValue(std::string_view name, Vector3& value);
    void LoadValue(std::string_view name, Color& value);
    void LoadValue(std::string_view name, std::vector<float>& value);
    void LoadValue(std::string_view name, std::vector<int>& value);
    void LoadValue(std::string_view name, std::vector<std::int64_t>& value);
    void LoadValue(std::string_view name, std::vector<bool>& value);
    void LoadValue(std::string_view name, std::vector<std::string>& value);
    void LoadValue(std::string_view name, std::vector<Vector2>& value);
    void LoadValue(std::string_view name, std::vector<Vector3>& value);
    void LoadValue(std::string_view name, std::vector<Color>& value);
    [[noreturn]] void FailWrongType(std::string_view name, const Node& node, std::type_index wanted) const;

    void Record(std::string_view name, std::any value);
    const std::any* Recorded(std::string_view name) const;
    Object* Remap(const Object* object) const;

    Mode _mode = Mode::Load;
    LoadSource _source;
    std::set<std::string, std::less<>> _used;
    std::map<std::string, std::any, std::less<>> _recorded;
    const std::map<const Object*, Object*>* _remap = nullptr;
};

}  // namespace Engine
