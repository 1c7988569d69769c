#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// One section of a multipart/form-data body: a file if it has a FileName, otherwise a field.
struct FormPart {
  std::string Name;
  std::string Content;
  std::string FileName;
  std::string ContentType;
};

/// What to send. Only http and https addresses are served, and certificates are always checked.
struct HttpRequest {
  static constexpr size_t DEFAULT_MAX_BYTES = size_t{16} << 20;

  std::string Method = "GET";
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  /// Sent in place of Body when not empty.
  std::vector<FormPart> Form;
  double TimeoutSeconds = 10;
  /// A longer answer fails the request.
  size_t MaxBytes = DEFAULT_MAX_BYTES;
  /// Off by default, since the headers would go along to whatever host the answer names.
  bool FollowRedirects = false;
  /// An absolute path. The body of a 2xx answer replaces that file once it is complete; anything else leaves it alone.
  std::filesystem::path DownloadTo;

  /// Adds or replaces a header. Refuses, with false, a malformed name and a value that holds a control character.
  bool SetHeader(std::string_view name, std::string_view value);
};

/// How a request ended.
struct HttpResponse {
  /// 0 when no complete answer came.
  int Status = 0;
  std::string Body;
  /// Why no complete answer came.
  std::string Error;
  /// The full address that a redirect names, when it was not followed.
  std::string Location;

  bool IsSuccess() const { return Status / 100 == 2; }
};

/// Whether two full addresses have the same scheme, host and port. False when either is malformed.
bool IsSameOrigin(const std::string& first, const std::string& second);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace platform
