/*
 * Looks up a key and checks the value's type before converting it, so that a mismatch changes
 * nothing and does not throw.
 */
#include "framework/data/social/SocialResultFields.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace TarnFramework::Social::Callbacks {

namespace {

const nlohmann::json* Value(const nlohmann::json& dictionary, std::string_view key) {
    // A null dictionary ends here, as though the key were missing.
    if (!dictionary.is_object()) return nullptr;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &*found;
}

}  // namespace

void SocialResultFields::Read(const nlohmann::json& dictionary, std::string_view key, std::string& field) {
    if (const nlohmann::json* value = Value(dictionary, key); value != nullptr && value->is_string())
        field = value->get<std::string>();
}

void SocialResultFields::Read(const nlohmann::json& dictionary, std::string_view key, std::int32_t& field) {
    const nlohmann::json* value = Value(dictionary, key);
    if (value == nullptr) return;
    // Tested first because is_number_integer also holds for unsigned values. Read as signed,
    // 18446744073709551615 would turn into -1 and pass the range check; here it is left out, as is
    // 2147483648. A number such as 3.0 is floating point and fits neither branch.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            field = static_cast<std::int32_t>(number);
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            field = static_cast<std::int32_t>(number);
    }
}

void SocialResultFields::Read(const nlohmann::json& dictionary, std::string_view key,
                              std::vector<std::string>& field) {
    const nlohmann::json* value = Value(dictionary, key);
    if (value == nullptr || !value->is_array()) return;
    // One item of another type would make the conversion throw. An empty list passes and empties
    // the field.
    if (!std::all_of(value->begin(), value->end(),
                     [](const nlohmann::json& item) { return item.is_string(); }))
        return;
    field = value->get<std::vector<std::string>>();
}

}  // namespace TarnFramework::Social::Callbacks
