#pragma once

#include "framework/data/database/IDataWriter.h"

namespace TarnFramework::GameDatabase::Data::JSONData {

// Writes records that are JSON (JsonDatabase), pretty-printed with two-space indents.
class JsonWriter final : public IDataWriter {
public:
    std::vector<std::uint8_t> Write(const IData& data, const IDataCrypto* crypto) const override;
};

}  // namespace TarnFramework::GameDatabase::Data::JSONData
