/*
 * Converts between UTF-8 bytes and characters. The public functions all work through decode,
 * encode or both, so they share one rule for invalid input: decodeFirst consumes a single bad byte
 * and the scan goes on with the next. Counting and slicing therefore cost a pass over the whole
 * text.
 */
#include "platform/base/Utf8.hpp"

#include <algorithm>
#include <array>
#include <bit>

namespace ozm::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;
/// The smallest character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};

struct Decoded {
    char32_t character;
    std::size_t bytes;
};

Decoded decodeFirst(std::string_view text) {
    constexpr Decoded kInvalid{kReplacement, 1};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length of the sequence. None means ASCII,
    // and exactly one marks a trail byte, which cannot start a character.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > kSmallest.size() || bytes > text.size()) return kInvalid;

    // Strips the length mark, then each trail byte adds six bits: E2 82 AC starts with 2, becomes
    // 0x82 and ends as 0x20AC.
    char32_t character = lead & (0xFFu >> bytes);
    for (const unsigned char trail : text.substr(1, bytes - 1)) {
        if ((trail & ~kTrailMask) != kTrailMark) return kInvalid;
        character = character << kTrailBits | (trail & kTrailMask);
    }
    const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
    // Rejects characters spelled with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values beyond the last character.
    if (character < kSmallest[bytes - 1] || character > kLastCharacter || isSurrogate) return kInvalid;
    return {character, bytes};
}

void append(std::string& text, char32_t character) {
    // The count of limits not above the character is its length in bytes: 0x20AC passes 0, 0x80
    // and 0x800, so it takes three.
    const auto bytes = std::ranges::upper_bound(kSmallest, character) - kSmallest.begin();
    int shift = kTrailBits * static_cast<int>(bytes - 1);
    // Shifting 0xFF00 leaves the length mark in the low byte, and the cast to char drops the rest:
    // for three bytes 0x1FE0 becomes 0xE0.
    const unsigned leadMark = bytes == 1 ? 0 : 0xFF00u >> bytes;
    text += static_cast<char>(leadMark | character >> shift);
    while ((shift -= kTrailBits) >= 0)
        text += static_cast<char>(kTrailMark | (character >> shift & kTrailMask));
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters += first.character;
        text.remove_prefix(first.bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::string repaired(std::string_view text) {
    // The text can grow, since each bad byte turns into the three bytes of U+FFFD.
    return encode(decode(text));
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string slice(std::string_view text, std::size_t start, std::size_t count) {
    const std::u32string characters = decode(text);
    // substr throws for a start beyond the end, so the start is limited to the size.
    return encode(characters.substr(std::min(start, characters.size()), count));
}

}  // namespace ozm::utf8
