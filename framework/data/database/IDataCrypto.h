#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace TarnFramework::GameDatabase {

// Turns a record's text (UTF-8) into a file's bytes and back. Both throw a std::exception on
// what they cannot carry.
class IDataCrypto {
public:
    virtual ~IDataCrypto() = default;
    virtual std::vector<std::uint8_t> Encrypt(std::string_view text) const = 0;
    virtual std::string Decrypt(std::span<const std::uint8_t> data) const = 0;
};

}  // namespace TarnFramework::GameDatabase
