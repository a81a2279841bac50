#pragma once

#include <nlohmann/json.hpp>

#include "framework/data/database/IData.h"

namespace TarnFramework::GameDatabase::Data::JSONData {

// A record kept as JSON: its fields under their own names. `FromJson` throws (any
// std::exception) on a value of the wrong type, so such a file counts as damaged; keys it does
// not know are ignored.
class JsonDatabase : public IData {
public:
    virtual nlohmann::json ToJson() const = 0;
    virtual void FromJson(const nlohmann::json& json) = 0;
};

}  // namespace TarnFramework::GameDatabase::Data::JSONData
