/*
 * Turns a JSON record into indented text and then into bytes, encrypted when a crypto is given.
 */
#include "framework/data/database/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "framework/data/database/JsonDatabase.h"
#include "framework/data/database/WriterException.h"

namespace TarnFramework::GameDatabase::Data::JSONData {

std::vector<std::uint8_t> JsonWriter::Write(const IData& data, const IDataCrypto* crypto) const {
    const auto* record = dynamic_cast<const JsonDatabase*>(&data);
    if (record == nullptr) throw Exception::WriterException("the record is not kept as JSON");
    // Failures of ToJson, dump and Encrypt all become WriterException, the one type that the
    // store's SaveRecord catches.
    try {
        // Dumping refuses texts that are no UTF-8 rather than writing them.
        const std::string text = record->ToJson().dump(2);
        if (crypto != nullptr) return crypto->Encrypt(text);
        return {text.begin(), text.end()};
    } catch (const std::exception& failure) {
        throw Exception::WriterException(failure.what());
    }
}

}  // namespace TarnFramework::GameDatabase::Data::JSONData
