#include "framework/data/profile/ProfileData.h"

namespace Zelvane::App::Core::Data {

nlohmann::json ProfileData::ToJson() const {
    auto json = AbstractData::ToJson();
    json["name"] = name;
    return json;
}

void ProfileData::FromJson(const nlohmann::json& json) {
    AbstractData::FromJson(json);
    // The store names a loaded profile after its file; the stored name only has to be a text.
    if (json.contains("name")) name = json.at("name").get<std::string>();
}

}  // namespace Zelvane::App::Core::Data
