#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelvane::App::Core::Data {

// Turns a record's text into a file's bytes and back; both throw a std::exception on what they
// cannot carry.
class ICryptoPlugin {
public:
    virtual ~ICryptoPlugin() = default;
    virtual std::vector<std::uint8_t> Encrypt(std::string_view data) const = 0;
    virtual std::string Decrypt(std::span<const std::uint8_t> data) const = 0;
};

}  // namespace Zelvane::App::Core::Data
