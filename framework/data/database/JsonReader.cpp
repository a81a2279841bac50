/*
 * Fills a JSON record from a file's bytes, trying the decrypted text first when a crypto is given
 * and the plain bytes second. Standard exceptions on the way leave as ReaderException.
 */
#include "framework/data/database/JsonReader.h"

#include <nlohmann/json.hpp>

#include "framework/data/database/JsonDatabase.h"
#include "framework/data/database/ReaderException.h"

namespace TarnFramework::GameDatabase::Data::JSONData {

namespace {

void Build(JsonDatabase& record, std::string_view text) {
    record.FromJson(nlohmann::json::parse(text));
}

}  // namespace

void JsonReader::Read(std::span<const std::uint8_t> bytes, const IDataCrypto* crypto, IData& into) const {
    auto* record = dynamic_cast<JsonDatabase*>(&into);
    if (record == nullptr) throw Exception::ReaderException("the record is not kept as JSON");
    const std::string_view plain(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        if (crypto == nullptr) return Build(*record, plain);
        try {
            return Build(*record, crypto->Decrypt(bytes));
        } catch (const std::exception&) {
            // Plain bytes that are not JSON either rethrow the first failure, so the report names
            // the decryption problem rather than a pointless parse error.
            if (!nlohmann::json::accept(plain)) throw;
        }
        Build(*record, plain);
    } catch (const std::exception& failure) {
        throw Exception::ReaderException(failure.what());
    }
}

}  // namespace TarnFramework::GameDatabase::Data::JSONData
