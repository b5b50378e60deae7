/*
 * Turns text into Base64 of AES-256-CBC output and back, and derives the key and vector that both
 * directions need. Enciphering runs the cipher and then encodes; deciphering decodes first and
 * gives up before the cipher if that fails. Both share one routine, and no state is kept between
 * calls.
 */
#include "protocol/Cipher.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "platform/base/Utf8.hpp"

namespace ozm {
namespace {

// The values are the ones that EVP_CipherInit expects for its direction argument.
enum class Direction { Decipher = 0, Encipher = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string toBase64(std::string_view bytes) {
    // Every 3 bytes started take 4 characters, and EVP_EncodeBlock also writes a closing NUL: 16
    // bytes need 24 + 1. The resize to the returned length drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), lengthOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), lengthOf(text));
    // OpenSSL counts each padding character as a byte.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode returns -1, which is below even a padding of 0. "QQ==" gives 3 - 2 = 1 byte.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

std::optional<std::string> aes(Direction direction, const CipherKey& key, const CipherVector& vector,
                               std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Enciphering can add up to a whole block of padding: 16 bytes of input become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), key.data(), vector.data(),
                       static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), bytesOf(output), &body, bytesOf(input), lengthOf(input)) &&
        EVP_CipherFinal(context.get(), bytesOf(output) + body, &tail);
    // When deciphering, the final step fails on bad padding or an incomplete last block, so empty
    // input gives none too.
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<CipherKey> cipherKey(std::string_view loginKey, int dailyCount) {
    CipherKey key{};
    const std::u32string characters = utf8::decode(loginKey);
    const std::size_t start = static_cast<std::size_t>(dailyCount) + 1;
    // The sign is tested here because -1 would wrap to a start of 0 and pass the length test. A
    // count of 3 starts at 4 and needs 36 characters.
    if (dailyCount < 0 || characters.size() < start + key.size()) return std::nullopt;

    const std::string bytes = utf8::encode(characters.substr(start, key.size()));
    // Any character beyond ASCII makes the bytes outnumber the characters, and the copy would
    // overrun the key.
    if (bytes.size() != key.size()) return std::nullopt;
    std::ranges::copy(bytes, key.begin());
    return key;
}

std::optional<CipherVector> parseCipherVector(std::string_view hex) {
    CipherVector vector{};
    if (hex.size() != vector.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < vector.size(); ++i) {
        const char* digits = hex.data() + i * 2;
        // Parsing "4g" succeeds after one digit, so the end position is compared instead of the
        // error code.
        if (std::from_chars(digits, digits + 2, vector[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return vector;
}

std::string encipher(const CipherKey& key, const CipherVector& vector, std::string_view text) {
    // If the cipher fails, value() throws std::bad_optional_access.
    return toBase64(aes(Direction::Encipher, key, vector, text).value());
}

std::optional<std::string> decipher(const CipherKey& key, const CipherVector& vector,
                                    std::string_view base64) {
    const auto bytes = fromBase64(base64);
    return bytes ? aes(Direction::Decipher, key, vector, *bytes) : std::nullopt;
}

}  // namespace ozm
