#pragma once

#include <string>
#include <string_view>

namespace ozm::utf8 {

/// The characters of a text. Each byte that is not valid UTF-8 becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The text as valid UTF-8.
std::string repaired(std::string_view text);
/// The number of characters, not bytes.
std::size_t length(std::string_view text);
/// Like substr, counting characters; a start beyond the end gives the empty text.
std::string slice(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

}  // namespace ozm::utf8
