#pragma once
// The encodings statement files come in, turned into UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class TextEncoding { kUtf8, kLatin1, kCp1252 };

// "utf-8", "latin1", "cp1252" and their common other names, any case.
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// `bytes` as UTF-8; nullopt when they are meant to be UTF-8 and are not.
// Bytes cp1252 leaves undefined stand for the Latin-1 characters of their
// codes.
std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding);

}  // namespace tw
