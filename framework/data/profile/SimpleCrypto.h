#pragma once

#include "framework/data/database/SimpleCrypto.h"
#include "framework/data/profile/ICryptoPlugin.h"

namespace Zelvane::App::Core::Data {

// The record store's repeating-key XOR for the profile store: obfuscation, not protection (see
// TarnFramework::GameDatabase::Crypto::SimpleCrypto, which does the work and refuses the same
// keys and texts).
class SimpleCrypto final : public ICryptoPlugin {
public:
    explicit SimpleCrypto(std::string_view secretKey) : _crypto(secretKey) {}

    std::vector<std::uint8_t> Encrypt(std::string_view data) const override { return _crypto.Encrypt(data); }
    std::string Decrypt(std::span<const std::uint8_t> data) const override { return _crypto.Decrypt(data); }

private:
    TarnFramework::GameDatabase::Crypto::SimpleCrypto _crypto;
};

}  // namespace Zelvane::App::Core::Data
