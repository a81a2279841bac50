/*
 * Encrypts and decrypts text by the same steps: UTF-8 to UTF-16 units, XOR with the repeating key,
 * and back to UTF-8. The key is converted once, at construction.
 */
#include "framework/data/database/SimpleCrypto.h"

#include <stdexcept>

#include "framework/data/database/Utf16Text.h"

namespace TarnFramework::GameDatabase::Crypto {

namespace {

// The key must give at least one unit, because Xor takes an index modulo its length.
std::u16string KeyUnits(std::string_view secretKey) {
    if (secretKey.empty()) throw std::invalid_argument("the crypto's key is empty");
    try {
        return Utf16Text::FromUtf8(secretKey);
    } catch (const std::runtime_error& error) {
        throw std::invalid_argument(std::string("the crypto's key: ") + error.what());
    }
}

}  // namespace

SimpleCrypto::SimpleCrypto(std::string_view secretKey) : _secretKey(KeyUnits(secretKey)) {}

// Applying it twice restores the content. With the key "ab", units 0 and 2 meet 'a' and unit 1
// meets 'b'.
std::u16string SimpleCrypto::Xor(std::u16string content) const {
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char16_t>(content[i] ^ _secretKey[i % _secretKey.size()]);
    return content;
}

std::vector<std::uint8_t> SimpleCrypto::Encrypt(std::string_view text) const {
    const std::string bytes = Utf16Text::ToUtf8(Xor(Utf16Text::FromUtf8(text)));
    return {bytes.begin(), bytes.end()};
}

std::string SimpleCrypto::Decrypt(std::span<const std::uint8_t> data) const {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    return Utf16Text::ToUtf8(Xor(Utf16Text::FromUtf8(bytes)));
}

}  // namespace TarnFramework::GameDatabase::Crypto
