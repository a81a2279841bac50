#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/data/profile/IData.h"

namespace Zelvane::App::Core::Data {

// Default values by type name, shared by the store and its loaded records.
using PrototypeMap = std::map<std::string, nlohmann::json, std::less<>>;

// The base of the store's two records. A game's record derives from GlobalData or ProfileData,
// keeps its data in its own fields, and overrides:
//   - GetData, to hand out the data asked for by type;
//   - ClearDefaultData, to reset it;
//   - ToJson and FromJson (calling the base's), to store it. FromJson throws (any
//     std::exception) on a value of the wrong type, so such a file counts as damaged.
template <class B>
class AbstractData : public B {
public:
    // The store's map itself, not a copy: a record sees later changes at once.
    void SetPrototypeData(std::shared_ptr<PrototypeMap> prototypeData) {
        _prototypeData = std::move(prototypeData);
    }

    // A fresh T built from the prototype under T's short name (T::ClassName, T::FromJson); none
    // when there is none or it does not build.
    template <class T>
    std::shared_ptr<T> GetPrototypeData() const {
        if (_prototypeData == nullptr) return nullptr;
        const auto found = _prototypeData->find(T::ClassName);
        if (found == _prototypeData->end()) return nullptr;
        auto built = std::make_shared<T>();
        try {
            built->FromJson(found->second);
        } catch (const std::exception&) {
            return nullptr;
        }
        return built;
    }

    template <class T>
    T* GetData() {
        return dynamic_cast<T*>(GetData(typeid(T)));
    }
    // The record's data of the given type; the base has none.
    virtual IData* GetData(const std::type_info&) { return nullptr; }
    virtual void ClearDefaultData() {}

    virtual nlohmann::json ToJson() const { return nlohmann::json::object(); }
    virtual void FromJson(const nlohmann::json& json) {
        if (!json.is_object()) throw std::invalid_argument("a record is a JSON object");
    }

private:
    std::shared_ptr<PrototypeMap> _prototypeData;
};

}  // namespace Zelvane::App::Core::Data
