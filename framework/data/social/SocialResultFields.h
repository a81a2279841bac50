#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace TarnFramework::Social::Callbacks {

// Reads the values of a service's result dictionary (a JSON object). A key that is missing, or
// whose value is not of the field's type, leaves the field as it was: services differ in what
// they send, and a stray value must not cost the rest of the answer.
class SocialResultFields {
public:
    static void Read(const nlohmann::json& dictionary, std::string_view key, std::string& field);
    // Only a whole number that fits in 32 bits.
    static void Read(const nlohmann::json& dictionary, std::string_view key, std::int32_t& field);
    // Only a list whose every item is text.
    static void Read(const nlohmann::json& dictionary, std::string_view key, std::vector<std::string>& field);
};

}  // namespace TarnFramework::Social::Callbacks
