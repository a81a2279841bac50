/*
 * Answers a component's requests for its references and values by field name. When loading, they
 * come from the JSON sections in _source: node paths go through the source's resolver, values
 * through the Convert overload for their type, and a bad entry throws a SceneLoadError. Names
 * asked for are noted in _used, so CheckAllUsed can refuse leftover keys once the component is
 * done. For capture and apply, values sit in _recorded by name, and Remap can swap object pointers
 * for others.
 */
#include "engine/scene/SceneReferences.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoadError.h"

namespace Engine {

using Json = nlohmann::json;

namespace {

const Json* AsJson(const void* p) {
    return static_cast<const Json*>(p);
}

// nullptr means the section or the key is missing. A key with the value null gives a pointer to
// that null, and the callers differ over it: references take it as missing, values refuse it.
const Json* Entry(const void* object, std::string_view name) {
    const Json* json = AsJson(object);
    if (!json || !json->is_object()) return nullptr;
    auto it = json->find(name);
    return it == json->end() ? nullptr : &*it;
}

std::string Readable(std::type_index type) {
    std::string registered = ComponentRegistry::NameOf(type);
    if (!registered.empty()) return registered;
    int status = 0;
    // The result is allocated with malloc, hence the free once it is copied. On failure it is
    // null, the raw type name is used, and free(nullptr) does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The Convert overloads return false on a wrong type and leave out as it was, so the caller can
// throw with the field's name. Whole numbers are fine for a double.
bool Convert(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}
bool Convert(const Json& j, float& out) {
    double d = 0;
    if (!Convert(j, d)) return false;
    out = static_cast<float>(d);
    return true;
}
bool Convert(const Json& j, std::int64_t& out) {
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return true;
}
bool Convert(const Json& j, int& out) {
    // Read wide first so that the range can be checked: 3000000000 is refused instead of being cut
    // down to 32 bits.
    std::int64_t wide = 0;
    if (!Convert(j, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(wide);
    return true;
}
bool Convert(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool Convert(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
// out needs room for maxCount floats. Elements the array lacks keep the caller's values, and a
// failure may leave some already written, so the callers pass a local array.
bool Numbers(const Json& j, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!Convert(j[i], out[i])) return false;
    return true;
}
bool Convert(const Json& j, Vector2& out) {
    float v[2];
    if (!Numbers(j, 2, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}
bool Convert(const Json& j, Vector3& out) {
    float v[3] = {0, 0, 0};
    if (!Numbers(j, 2, 3, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool Convert(const Json& j, Color& out) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        if (text.size() != 7 && text.size() != 9) return false;
        if (text[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        // "#FF8000": i = 1 reads FF, 255 / 255 = 1; i = 3 reads 80, 128 / 255 = about 0.5; i = 5
        // reads 00, which is 0. Alpha keeps its 1.
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int hi = HexDigit(text[i]);
            int lo = HexDigit(text[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float v[4] = {1, 1, 1, 1};
    if (!Numbers(j, 3, 4, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}
// The overloads for the element types have to stand above this template, as the call inside finds
// only those declared before it.
template <class T>
bool Convert(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    // Collected aside, so one bad element leaves the default list whole. On success the list is
    // replaced, not added to, and [] empties it.
    std::vector<T> values;
    for (auto& element : j) {
        T value{};
        if (!Convert(element, value)) return false;
        values.push_back(value);
    }
    out = std::move(values);
    return true;
}
// std::vector<bool> has no addressable elements, so it gets its own loop.
bool Convert(const Json& j, std::vector<bool>& out) {
    if (!j.is_array()) return false;
    std::vector<bool> values;
    for (auto& element : j) {
        if (!element.is_boolean()) return false;
        values.push_back(element.get<bool>());
    }
    out = std::move(values);
    return true;
}

// The wording for error messages; it has to match what the Convert overload for T accepts. The
// list types share the last case.
template <class T>
const char* KindName() {
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
        return "a number";
    else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>)
        return "an integer";
    else if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a string";
    else if constexpr (std::is_same_v<T, Vector2>)
        return "[x, y]";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "[x, y] or [x, y, z]";
    else if constexpr (std::is_same_v<T, Color>)
        return "[r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    else
        return "an array";
}

}  // namespace

// Takes over the source, but its refs and fields still point to the loader's JSON, which has to
// outlive this object.
SceneReferences SceneReferences::ForLoad(LoadSource source) {
    SceneReferences refs;
    refs._mode = Mode::Load;
    refs._source = std::move(source);
    return refs;
}

SceneReferences SceneReferences::ForCapture() {
    SceneReferences refs;
    refs._mode = Mode::Capture;
    return refs;
}

// Copies the recorded values, so captured may go afterwards. remap is only pointed to and has to
// stay alive; nullptr means no pointer is exchanged.
SceneReferences SceneReferences::ForApply(const SceneReferences& captured,
                                          const std::map<const Object*, Object*>* remap) {
    SceneReferences refs;
    refs._mode = Mode::Apply;
    refs._recorded = captured._recorded;
    refs._remap = remap;
    return refs;
}

namespace {

[[noreturn]] void Fail(const SceneReferences::LoadSource& source, std::string_view field,
                       const std::string& detail) {
    throw SceneLoadError("Scene '" + source.origin + "', node '" + source.nodePath + "', component '" +
                         source.componentType + "', field '" + std::string(field) + "': " + detail);
}

}  // namespace

Node* SceneReferences::LoadNode(std::string_view name, bool optional) {
    _used.emplace(name);
    const Json* entry = Entry(_source.refs, name);
    if (!entry || entry->is_null()) {
        if (optional) return nullptr;
        Fail(_source, name, entry ? "the required reference is null" : "the required reference is missing");
    }
    if (!entry->is_string()) Fail(_source, name, "expected a node path, got " + entry->dump());
    std::string path = entry->get<std::string>();
    Node* node = _source.resolve(path);
    // optional excuses a missing entry, not a wrong path.
    if (!node) Fail(_source, name, "no node at path '" + path + "'");
    return node;
}

std::vector<Node*> SceneReferences::LoadNodeList(std::string_view name, bool optional) {
    _used.emplace(name);
    const Json* entry = Entry(_source.refs, name);
    if (!entry || entry->is_null()) {
        if (optional) return {};
        Fail(_source, name, "the required reference list is missing");
    }
    if (!entry->is_array()) Fail(_source, name, "expected an array of node paths, got " + entry->dump());
    std::vector<Node*> nodes;
    for (auto& element : *entry) {
        // A null keeps its place in an optional list: ["A", null, "B"] gives three entries with
        // nullptr in the middle, so the indices still fit the file.
        if (element.is_null() && optional) {
            nodes.push_back(nullptr);
            continue;
        }
        if (!element.is_string()) Fail(_source, name, "expected a node path, got " + element.dump());
        std::string path = element.get<std::string>();
        Node* node = _source.resolve(path);
        if (!node) Fail(_source, name, "no node at path '" + path + "'");
        nodes.push_back(node);
    }
    return nodes;
}

namespace {

template <class T>
void ReadInto(const SceneReferences::LoadSource& source, std::set<std::string, std::less<>>& used,
              std::string_view name, T& value) {
    used.emplace(name);
    const Json* entry = Entry(source.fields, name);
    // A missing value is no error: the field keeps what the component had in it.
    if (!entry) return;
    if (!Convert(*entry, value))
        Fail(source, name, std::string("expected ") + KindName<T>() + ", got " + entry->dump());
}

}  // namespace

// The field's own type picks the overload, and with it the Convert check. A new type needs a
// LoadValue here and a Convert overload; without its own case in KindName, errors describe it as
// an array.
void SceneReferences::LoadValue(std::string_view name, float& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, double& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, int& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::int64_t& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, bool& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::string& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, Vector2& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, Vector3& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, Color& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<float>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<int>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<std::int64_t>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<bool>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<std::string>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<Vector2>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<Vector3>& value) {
    ReadInto(_source, _used, name, value);
}
void SceneReferences::LoadValue(std::string_view name, std::vector<Color>& value) {
    ReadInto(_source, _used, name, value);
}

void SceneReferences::FailWrongType(std::string_view name, const Node& node, std::type_index wanted) const {
    Fail(_source, name, "node '" + node.Path() + "' has no component of type '" + Readable(wanted) + "'");
}

// Call it after BindReferences. It throws at the first key the component never asked for, which
// catches misspelt names. _used is shared by both sections, so a name asked for counts in either.
void SceneReferences::CheckAllUsed() const {
    for (const void* section : {_source.refs, _source.fields}) {
        const Json* json = AsJson(section);
        if (!json || !json->is_object()) continue;
        for (auto& [key, value] : json->items())
            if (!_used.contains(key)) Fail(_source, key, "the component has no such field");
    }
}

// Recording a name twice keeps the later value.
void SceneReferences::Record(std::string_view name, std::any value) {
    _recorded[std::string(name)] = std::move(value);
}

// The result points into _recorded, so it is good only while this object and the entry last.
const std::any* SceneReferences::Recorded(std::string_view name) const {
    auto it = _recorded.find(name);
    return it == _recorded.end() ? nullptr : &it->second;
}

// Objects not in the map come back as they are, so a reference to something outside the mapped set
// keeps its target, and a null that isn't a key stays null.
Object* SceneReferences::Remap(const Object* object) const {
    if (_remap)
        if (auto it = _remap->find(object); it != _remap->end()) return it->second;
    return const_cast<Object*>(object);
}

}  // namespace Engine
