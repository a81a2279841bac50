/*
 * Reads typed values out of a JSON object and remembers the first problem, after which every
 * further read does nothing. A caller can therefore read all its fields in a row and check once at
 * the end. Nested objects and list items get their own reader with a longer path, and its problem
 * is copied up to the parent. The static range checks stand apart from this: they correct a value,
 * log it and record no problem.
 */
#include "engine/resources/AssetFields.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {

// Keeps a reference to the JSON, which must outlive this reader. The problem set here for a
// non-object also stops Field from searching it.
AssetFields::AssetFields(const nlohmann::json& object, std::string where)
    : _object(object), _where(std::move(where)) {
    if (!_object.is_object()) _problem = _where + " is not an object";
}

// Null means either an absent key or an earlier problem. A JSON null that is present is returned,
// and then fails the caller's type check.
const nlohmann::json* AssetFields::Field(std::string_view key) {
    if (!Ok()) return nullptr;
    auto found = _object.find(key);
    return found == _object.end() ? nullptr : &*found;
}

void AssetFields::Fail(std::string_view key, std::string_view expected) {
    if (Ok()) _problem = _where + "." + std::string(key) + " is not " + std::string(expected);
}

void AssetFields::Read(std::string_view key, std::int64_t& value) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    // The library keeps large positive integers as unsigned; one above INT64_MAX would turn
    // negative when read as signed. A number written as 3.0 is a float and is refused.
    if (field->is_number_integer() &&
        !(field->is_number_unsigned() && field->get<std::uint64_t>() > INT64_MAX)) {
        value = field->get<std::int64_t>();
    } else {
        Fail(key, "a whole number");
    }
}

void AssetFields::Read(std::string_view key, std::int32_t& value) {
    // Starts from the current value, so an absent key writes the same value back. 3000000000
    // passes the 64-bit read but fails the range check below, leaving the value alone.
    std::int64_t wide = value;
    Read(key, wide);
    if (!Ok()) return;
    if (wide < INT32_MIN || wide > INT32_MAX) {
        Fail(key, "a 32-bit whole number");
    } else {
        value = static_cast<std::int32_t>(wide);
    }
}

void AssetFields::Read(std::string_view key, bool& value) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    if (field->is_boolean()) {
        value = field->get<bool>();
    } else {
        Fail(key, "true or false");
    }
}

void AssetFields::Read(std::string_view key, float& value) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    if (field->is_number()) {
        value = field->get<float>();
    } else {
        Fail(key, "a number");
    }
}

void AssetFields::Read(std::string_view key, std::string& value) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    if (field->is_string()) {
        value = field->get<std::string>();
    } else {
        Fail(key, "a text");
    }
}

void AssetFields::ReadChoice(std::string_view key, int& value,
                             std::initializer_list<std::string_view> names) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    std::string expected;
    int index = 0;
    // With the names Left and Center, the text Center gives 1. The expected text grows along the
    // way and is used only when nothing matches.
    for (std::string_view name : names) {
        if (field->is_string() && field->get_ref<const std::string&>() == name) {
            value = index;
            return;
        }
        expected += (expected.empty() ? "\"" : " or \"") + std::string(name) + "\"";
        ++index;
    }
    Fail(key, expected);
}

void AssetFields::Read(std::string_view key, std::vector<std::int64_t>& values) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    if (!field->is_array()) return Fail(key, "a list of whole numbers");
    // Collected apart, so a bad item leaves the caller's list as it was.
    std::vector<std::int64_t> read;
    for (const auto& item : *field) {
        if (!item.is_number_integer() ||
            (item.is_number_unsigned() && item.get<std::uint64_t>() > INT64_MAX)) {
            return Fail(key, "a list of whole numbers");
        }
        read.push_back(item.get<std::int64_t>());
    }
    values = std::move(read);
}

void AssetFields::ReadNested(std::string_view key, const std::function<void(AssetFields&)>& readRow) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    AssetFields nested(*field, _where + "." + std::string(key));
    // Called even when the field is not an object; the nested reader has already failed then, so
    // its reads change nothing.
    readRow(nested);
    if (!nested.Ok()) _problem = nested.Problem();
}

void AssetFields::ReadNestedList(std::string_view key, const std::function<void(AssetFields&)>& readRow) {
    const auto* field = Field(key);
    if (field == nullptr) return;
    if (!field->is_array()) return Fail(key, "a list");
    // Stops at the first bad item, whose path ends in its index, such as [2]. Rows added before it
    // stay in the caller's list.
    for (std::size_t i = 0; i < field->size() && Ok(); ++i) {
        AssetFields nested((*field)[i], _where + "." + std::string(key) + "[" + std::to_string(i) + "]");
        readRow(nested);
        if (!nested.Ok()) _problem = nested.Problem();
    }
}

bool AssetFields::OkOrLogged() const {
    if (Ok()) return true;
    Log::Error("Setting asset " + _where + ": " + _problem + "; its defaults are used");
    return false;
}

void AssetFields::AtLeast(std::string_view path, std::string_view field, std::int64_t& value,
                          std::int64_t minimum) {
    if (value < minimum) Replace(path, field, value, minimum);
}

void AssetFields::Replace(std::string_view path, std::string_view field, std::int64_t& value,
                          std::int64_t used) {
    // Logged before the assignment, while the rejected value is still there.
    Log::Error("Setting asset " + std::string(path) + ": " + std::string(field) + " is " +
               std::to_string(value) + "; " + std::to_string(used) + " is used");
    value = used;
}

void AssetFields::AtLeast(std::string_view path, std::string_view field, std::int32_t& value,
                          std::int32_t minimum) {
    std::int64_t wide = value;
    AtLeast(path, field, wide, minimum);
    // Fits in 32 bits, being either the old value or the minimum.
    value = static_cast<std::int32_t>(wide);
}

void AssetFields::Within(std::string_view path, std::string_view field, std::int32_t& value,
                         std::int32_t minimum, std::int32_t maximum) {
    std::int64_t wide = value;
    // The maximum goes first, so the minimum wins if the two ever cross.
    if (wide > maximum) Replace(path, field, wide, maximum);
    AtLeast(path, field, wide, minimum);
    value = static_cast<std::int32_t>(wide);
}

}  // namespace Engine
