#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The cipher of a request's "Data" field: AES-256 in CBC mode with PKCS7 padding, as Base64.

namespace ozm {

using CipherKey = std::array<unsigned char, 32>;
using CipherVector = std::array<unsigned char, 16>;

/// The 32 characters of the login key from position `dailyCount + 1`. None when the login key is too
/// short for that, or has characters of several bytes there.
std::optional<CipherKey> cipherKey(std::string_view loginKey, int dailyCount);
/// Reads the initialisation vector from its setting, 32 hexadecimal digits.
std::optional<CipherVector> parseCipherVector(std::string_view hex);

std::string encipher(const CipherKey& key, const CipherVector& vector, std::string_view text);
/// None when the text is not Base64, or does not end in valid padding under this key.
std::optional<std::string> decipher(const CipherKey& key, const CipherVector& vector,
                                    std::string_view base64);

}  // namespace ozm
