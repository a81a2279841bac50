#pragma once

#include <cstdint>
#include <span>

#include "framework/data/database/IData.h"
#include "framework/data/database/IDataCrypto.h"

namespace TarnFramework::GameDatabase {

// Builds a record from a file's bytes (the store reads the file). Throws
// Exception::ReaderException when the bytes hold no such record.
class IDataReader {
public:
    virtual ~IDataReader() = default;
    virtual void Read(std::span<const std::uint8_t> bytes, const IDataCrypto* crypto, IData& into) const = 0;
};

}  // namespace TarnFramework::GameDatabase
