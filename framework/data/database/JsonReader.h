#pragma once

#include "framework/data/database/IDataReader.h"

namespace TarnFramework::GameDatabase::Data::JSONData {

// Reads records that are JSON (JsonDatabase). With a crypto, a file that does not decrypt to a
// record but is one as it stands was written before the crypto was set, and is read as it is:
// such files stay plain until saved with the crypto.
class JsonReader final : public IDataReader {
public:
    void Read(std::span<const std::uint8_t> bytes, const IDataCrypto* crypto, IData& into) const override;
};

}  // namespace TarnFramework::GameDatabase::Data::JSONData
