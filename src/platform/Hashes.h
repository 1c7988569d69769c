#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The 16 bytes of the digest. ToHex or ToBase64 makes text of them.
std::string Md5(std::string_view bytes);
/// The same for a file, read in chunks. Throws std::system_error if it cannot be read.
std::string Md5OfFile(const std::filesystem::path& path);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// Nothing if the text is not standard, padded Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
