#pragma once

#include <string>

#include "framework/data/database/IDataCrypto.h"

namespace TarnFramework::GameDatabase::Crypto {

// Obfuscation, not protection: a repeating-key XOR over the text's UTF-16 code units, stored as
// UTF-8. Anyone with one file and a guess at its text finds the key; it only keeps a record
// from being read or edited at a glance. The key belongs to the caller (never in the source, the
// data folder, the settings or a log).
//
// Not every text survives: a text whose XOR result holds an unpaired surrogate (possible only
// when text or key go past the ASCII range) is refused by `Encrypt` rather than written as
// bytes that would not decrypt.
class SimpleCrypto final : public IDataCrypto {
public:
    // Throws std::invalid_argument on an empty key or one that is no UTF-8.
    explicit SimpleCrypto(std::string_view secretKey);

    std::vector<std::uint8_t> Encrypt(std::string_view text) const override;
    std::string Decrypt(std::span<const std::uint8_t> data) const override;

private:
    std::u16string Xor(std::u16string content) const;

    std::u16string _secretKey;
};

}  // namespace TarnFramework::GameDatabase::Crypto
