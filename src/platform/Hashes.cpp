/*
 * Wraps OpenSSL's MD5 and Base64 for strings that hold raw bytes. Both MD5 functions feed one
 * digest object, whole or chunk by chunk, and so give the same result for the same bytes.
 */
#include "platform/Hashes.h"

#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/desktop/Descriptor.h"

namespace platform {
namespace {

unsigned char* Unsigned(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

class Md5Digest {
 public:
  Md5Digest() {
    if (!_context || !EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr)) throw std::runtime_error("No MD5 here");
  }
  void Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }
  // Ends the digest: the context takes no more bytes after this, so each object serves for one
  // result.
  std::string Finish() {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    EVP_DigestFinal_ex(_context.get(), Unsigned(digest), nullptr);
    return digest;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(std::string_view bytes) {
  Md5Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5OfFile(const std::filesystem::path& path) {
  Md5Digest digest;
  Descriptor(path, O_RDONLY).ReadChunks([&](std::string_view chunk) { digest.Add(chunk); });
  return digest.Finish();
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(Unsigned(bytes), Unsigned(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of three, make four characters, and OpenSSL adds a null. Five bytes
  // need 7 / 3 * 4 + 1 = 9, and the resize below cuts that to 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Unsigned(text), Unsigned(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" anywhere, for a zero, and counts the padding as data.
  const size_t digits = std::min(compact.find('='), compact.size());
  // Everything from the first "=" on counts as padding, so the check below must refuse any other
  // character there.
  const size_t padding = compact.size() - digits;
  if (compact.size() % 4 != 0 || padding > 2 || compact.find_first_not_of('=', digits) != std::string::npos) return {};
  std::string bytes(compact.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Unsigned(bytes), Unsigned(compact), static_cast<int>(compact.size())) != std::ssize(bytes)) {
    return {};
  }
  // "TQ==" has two digits and a padding of 2. It decodes to three bytes, of which one is left,
  // "M".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
