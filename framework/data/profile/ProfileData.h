/*
 * Adds a name to the shared record and carries it through JSON along with whatever the base class
 * writes and reads.
 */
#pragma once

#include <string>

#include "framework/data/profile/AbstractData.h"
#include "framework/data/profile/IProfileData.h"

namespace Zelvane::App::Core::Data {

// A named profile's record ("Profiles/<name>.dat").
class ProfileData : public AbstractData<IProfileData> {
public:
    std::string name;

    nlohmann::json ToJson() const override;
    void FromJson(const nlohmann::json& json) override;
};

}  // namespace Zelvane::App::Core::Data
