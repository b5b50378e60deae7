/*
 * Makes log-in keys and the one-way forms in which secrets can be kept. Keys get a plain SHA-256,
 * the same each time, so they can be looked up; passwords get scrypt with a random salt, so equal
 * passwords give different hashes.
 */
#include "localserver/core/Secrets.hpp"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace ozm::local {
namespace {

using Digest = std::array<unsigned char, 32>;

constexpr std::size_t kLoginKeyLength = 64;
constexpr std::size_t kSaltLength = 24;
// The cost is not stored in the hash, so changing it or the block size makes every existing
// password hash fail to match.
constexpr std::uint64_t kScryptCost = 1 << 14;
constexpr std::uint64_t kScryptBlockSize = 8;

void check(int result) {
    if (result != 1) throw std::runtime_error("OpenSSL failed");
}

std::string hex(const Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string randomText(std::size_t length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        check(RAND_bytes(&byte, 1));
        // Gives 0 to 63, but the alphabet has 62 characters, so 62 and 63 are drawn again.
        // Wrapping them round would make some characters likelier than others.
        const std::size_t sixBits = byte >> 2;
        if (sixBits < kAlphabet.size()) text += kAlphabet[sixBits];
    }
    return text;
}

std::string saltedHash(std::string_view password, std::string_view salt) {
    Digest digest;
    check(EVP_PBE_scrypt(password.data(), password.size(),
                         reinterpret_cast<const unsigned char*>(salt.data()), salt.size(), kScryptCost,
                         kScryptBlockSize, 1, 0, digest.data(), digest.size()));
    // The salt goes in front, where `passwordMatches` reads it back: 24 characters of salt and 64
    // hex digits make 88.
    return std::string(salt) + hex(digest);
}

}  // namespace

std::string newLoginKey() {
    return randomText(kLoginKeyLength);
}

std::string fingerprint(std::string_view secret) {
    Digest digest;
    check(EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return hex(digest);
}

std::string hashPassword(std::string_view password) {
    return saltedHash(password, randomText(kSaltLength));
}

bool passwordMatches(std::string_view password, std::string_view hash) {
    const std::string expected = saltedHash(password, hash.substr(0, kSaltLength));
    // The sizes are compared first, since `CRYPTO_memcmp` reads `hash.size()` bytes from both. Its
    // time does not depend on where they differ.
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace ozm::local
