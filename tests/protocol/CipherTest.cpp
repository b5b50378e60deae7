/*
 * Checks the cipher against a text made with the openssl command, then by round trips and by input
 * it must refuse. The key is 32 characters of the login key, starting one past the daily count: a
 * count of 3 skips four characters.
 */
#include "protocol/Cipher.hpp"

#include <gtest/gtest.h>

namespace ozm {
namespace {

constexpr std::string_view kLoginKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-";
const CipherVector kVector = parseCipherVector("000102030405060708090a0b0c0d0eff").value();
constexpr std::string_view kText = R"({"ChangeClubName":"Über FC","PlayerID":7})";
// openssl enc -aes-256-cbc -base64 -A -iv <kVector> -K <characters 5 to 36 of kLoginKey, in hexadecimal>
constexpr std::string_view kEnciphered = "FVmgaj/xDjdRWxJc3OF8NCxrY5gv/0/UQ9xYJ8ct3vGIZw4NbRJO1xmZ96NXD0wO";

TEST(Cipher, AgreesWithTheOpensslCommand) {
    const CipherKey key = cipherKey(kLoginKey, 3).value();
    EXPECT_EQ(encipher(key, kVector, kText), kEnciphered);
    EXPECT_EQ(decipher(key, kVector, kEnciphered), kText);
}

TEST(Cipher, RoundTripsEveryPaddingLength) {
    const CipherKey key = cipherKey(kLoginKey, 0).value();
    // Lengths 0 to 49 cover more than three blocks of 16 bytes, including the exact multiples,
    // which get a whole block of padding.
    for (std::string text; text.size() < 50; text += 'x') {
        EXPECT_EQ(decipher(key, kVector, encipher(key, kVector, text)), text);
    }
}

TEST(Cipher, RefusesWhatItCannotRead) {
    const CipherKey key = cipherKey(kLoginKey, 3).value();
    // "AAAA" is valid base64 but gives three bytes, less than one block.
    for (std::string_view text : {"", "=", "====", "not base64!", "AAAA"}) {
        EXPECT_FALSE(decipher(key, kVector, text)) << text;
    }
    EXPECT_FALSE(decipher(cipherKey(kLoginKey, 4).value(), kVector, kEnciphered));
    EXPECT_FALSE(parseCipherVector("0001"));
    EXPECT_FALSE(parseCipherVector("0g0102030405060708090a0b0c0d0eff"));
}

TEST(Cipher, NeedsThirtyTwoSingleByteCharactersAfterTheDailyCount) {
    // The login key has 64 characters. A count of 31 skips 32 and leaves exactly 32; a count of 32
    // leaves 31.
    EXPECT_TRUE(cipherKey(kLoginKey, 31));
    EXPECT_FALSE(cipherKey(kLoginKey, 32));
    EXPECT_FALSE(cipherKey(kLoginKey, -1));
    EXPECT_FALSE(cipherKey("", 0));
    // The key would begin with é, which takes two bytes.
    EXPECT_FALSE(cipherKey("aé" + std::string(kLoginKey), 0));
    // Skipping counts characters, not bytes, so the é in front shifts the start by one.
    EXPECT_EQ(cipherKey("é" + std::string(kLoginKey), 4), cipherKey(kLoginKey, 3));
}

}  // namespace
}  // namespace ozm
