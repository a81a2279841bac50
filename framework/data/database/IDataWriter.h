#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/database/IData.h"
#include "framework/data/database/IDataCrypto.h"

namespace TarnFramework::GameDatabase {

// Turns a record into a file's bytes (the store writes the file). Throws
// Exception::WriterException when it cannot.
class IDataWriter {
public:
    virtual ~IDataWriter() = default;
    virtual std::vector<std::uint8_t> Write(const IData& data, const IDataCrypto* crypto) const = 0;
};

}  // namespace TarnFramework::GameDatabase
