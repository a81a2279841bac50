#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads the fields of one setting-asset object from its JSON. A field that is absent keeps
// the value it had (the asset's default); a field of another type, or an object where a
// field list was expected, marks the whole asset as "not of its shape", and `Problem` says
// which field it was, so the loader can log it and fall back to the defaults.
class AssetFields {
public:
    AssetFields(const nlohmann::json& object, std::string where);

    void Read(std::string_view key, std::int64_t& value);
    void Read(std::string_view key, std::int32_t& value);
    void Read(std::string_view key, bool& value);
    // Any JSON number.
    void Read(std::string_view key, float& value);
    void Read(std::string_view key, std::string& value);
    void Read(std::string_view key, std::vector<std::int64_t>& values);
    // A text that must be one of `names`: `value` becomes its index (an enumeration numbered
    // from 0 in the order of its names).
    void ReadChoice(std::string_view key, int& value, std::initializer_list<std::string_view> names);

    template <typename Row>
    void ReadObject(std::string_view key, Row& row, void (*readRow)(AssetFields&, Row&)) {
        ReadNested(key, [&](AssetFields& fields) { readRow(fields, row); });
    }
    template <typename Row>
    void ReadList(std::string_view key, std::vector<Row>& rows, void (*readRow)(AssetFields&, Row&)) {
        ReadNestedList(key, [&](AssetFields& fields) {
            rows.emplace_back();
            readRow(fields, rows.back());
        });
    }

    bool Ok() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }
    // Ok, else false with a log line that names the asset, the problem, and that the asset's
    // defaults are used instead.
    bool OkOrLogged() const;

    // An invariant repaired after reading: `value` below `minimum` becomes `minimum`, with a
    // log line naming the asset at `path` and the field.
    static void AtLeast(std::string_view path, std::string_view field, std::int64_t& value,
                        std::int64_t minimum);
    static void AtLeast(std::string_view path, std::string_view field, std::int32_t& value,
                        std::int32_t minimum);
    // Likewise, and `value` above `maximum` becomes `maximum`.
    static void Within(std::string_view path, std::string_view field, std::int32_t& value,
                       std::int32_t minimum, std::int32_t maximum);

private:
    static void Replace(std::string_view path, std::string_view field, std::int64_t& value,
                        std::int64_t used);
    const nlohmann::json* Field(std::string_view key);
    void Fail(std::string_view key, std::string_view expected);
    void ReadNested(std::string_view key, const std::function<void(AssetFields&)>& readRow);
    void ReadNestedList(std::string_view key, const std::function<void(AssetFields&)>& readRow);

    const nlohmann::json& _object;
    std::string _where;
    std::string _problem;
};

}  // namespace Engine
