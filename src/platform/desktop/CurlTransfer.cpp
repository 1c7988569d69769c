/*
 * Carries out HTTP requests with a libcurl easy handle, driven through a multi handle so that a
 * stop request can interrupt the wait. The constructor turns the request into options, and Run
 * performs it and builds the answer. Received bytes pass through Receive into memory or into an
 * AtomicFile, which is committed only for a successful status. Exceptions from set-up and commit
 * end in Transfer, which makes them an answer with an error text. IsSameOrigin compares addresses
 * as libcurl's own parser splits them.
 */
#include "platform/desktop/CurlTransfer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/desktop/AtomicFile.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

// The deleter is the function Free itself, carried in the type, so the pointer needs no stored
// state beside it.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// One request on its way through libcurl.
class CurlTransfer {
 public:
  explicit CurlTransfer(const HttpRequest& request) : _request(request) {
    if (!_easy || !_multi) throw std::runtime_error("libcurl did not start");
    // libcurl takes a C string and would cut the address short at an embedded zero byte.
    if (request.Url.find('\0') != std::string::npos) throw std::runtime_error("Malformed address");
    if (!request.DownloadTo.empty()) _file.emplace(request.DownloadTo);
    SetConnection();
    SetHeaders();
    SetBody();
  }

  HttpResponse Run(const std::stop_token& stop) {
    const CURLcode result = Perform(stop);
    // The message kept by Receive goes first, since libcurl itself would only speak of a failed
    // write.
    if (result != CURLE_OK) return {.Error = _failure.empty() ? curl_easy_strerror(result) : _failure};
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.Status = static_cast<int>(status), .Body = std::move(_body)};
    const char* location = nullptr;
    // libcurl gives an address here only for a redirect that it did not follow.
    curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &location);
    if (location) response.Location = location;
    // For other statuses the AtomicFile stays uncommitted: its destructor drops the bytes and the
    // target keeps its old content.
    if (_file && response.IsSuccess()) _file->Commit(true);
    return response;
  }

 private:
  // curl_easy_setopt is variadic and reads its argument by the option's type, so callers must pass
  // exactly that: 1L or long{...}, not an int or a bool.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    if (const CURLcode result = curl_easy_setopt(_easy.get(), option, value)) {
      throw std::runtime_error(curl_easy_strerror(result));
    }
  }

  void SetConnection() {
    Set(CURLOPT_URL, _request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // A request that starts with "https:" may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.Url.starts_with("https:") ? "https" : PROTOCOLS);
    Set(CURLOPT_FOLLOWLOCATION, long{_request.FollowRedirects});
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // libcurl takes 0 to mean no limit, so a timeout that truncates to 0 or less becomes 1 ms.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeoutSeconds * 1000)));
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or a cancelled request would still wait for its name lookup.
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // The user's proxy cannot reach the local server.
    for (const char* loopback : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"}) {
      if (_request.Url.starts_with(loopback)) Set(CURLOPT_PROXY, "");
    }
  }

  void SetHeaders() {
    const auto add = [this](const std::string& line) {
      // Released before the append, which returns the head of the same list: reset would otherwise
      // free the list that it is about to hold.
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    // Passed through SetHeader again, since a caller may have filled the list by hand.
    HttpRequest checked;
    // A form is left out because libcurl must write its Content-Type itself, with the boundary
    // between the parts.
    if (_request.Form.empty()) checked.SetHeader("Content-Type", "");
    checked.SetHeader("Expect", "");
    for (const auto& [name, value] : _request.Headers) checked.SetHeader(name, value);
    // An empty value takes away a header that libcurl would add by itself.
    for (const auto& [name, value] : checked.Headers) add(std::string(name).append(": ").append(value));
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  void SetBody() {
    if (!_request.Form.empty()) {
      _form.reset(curl_mime_init(_easy.get()));
      for (const FormPart& part : _request.Form) AddPart(part);
      Set(CURLOPT_MIMEPOST, _form.get());
    } else if (!_request.Body.empty() || _request.Method == "POST" || _request.Method == "PUT") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
      // libcurl keeps this pointer and makes no copy, so the request must outlive the transfer.
      // The explicit size lets the body contain zero bytes.
      Set(CURLOPT_POSTFIELDS, _request.Body.data());
    }
    // CUSTOMREQUEST only changes the word in the request line. Without NOBODY, a HEAD request
    // would wait for a body that does not come.
    Set(CURLOPT_NOBODY, long{_request.Method == "HEAD"});
    Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
  }

  void AddPart(const FormPart& part) {
    curl_mimepart* section = curl_mime_addpart(_form.get());
    curl_mime_name(section, part.Name.c_str());
    curl_mime_data(section, part.Content.data(), part.Content.size());
    if (!part.FileName.empty()) curl_mime_filename(section, part.FileName.c_str());
    if (!part.ContentType.empty()) curl_mime_type(section, part.ContentType.c_str());
  }

  // Drives the transfer on this thread until it ends or a stop is requested. The poll sleeps until
  // there is traffic or a wakeup, and the stop callback, which may run on another thread, provides
  // the wakeup, so a cancel need not wait out the sleep.
  CURLcode Perform(const std::stop_token& stop) {
    constexpr int LONGEST_SLEEP_MILLISECONDS = 1000;
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    curl_multi_add_handle(_multi.get(), _easy.get());
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(_multi.get(), &count) == CURLM_OK && count > 0) {
      curl_multi_poll(_multi.get(), nullptr, 0, LONGEST_SLEEP_MILLISECONDS, nullptr);
    }
    const CURLMsg* ending = curl_multi_info_read(_multi.get(), &count);
    // No message means that the loop ended before the transfer did, as after a stop. The result is
    // copied here because removing the handle invalidates the message.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(_multi.get(), _easy.get());
    return result;
  }

  // Called by libcurl for each piece of the body. An exception must not pass through C code, so
  // its text is kept in _failure and the error code ends the transfer.
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    try {
      self._received += count;
      // Checked before storing: with MaxBytes 10 and 8 bytes stored, a piece of 3 makes 11 and is
      // refused whole.
      if (self._received > self._request.MaxBytes) throw std::runtime_error("The answer is too long");
      if (self._file) {
        self._file->Write({bytes, count});
      } else {
        self._body.append(bytes, count);
      }
      return count;
    } catch (const std::exception& error) {
      self._failure = error.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  const HttpRequest& _request;
  // Members are destroyed from the last to the first, so the easy handle goes before the form and
  // headers that it refers to.
  Owned<curl_slist, curl_slist_free_all> _headers;
  Owned<curl_mime, curl_mime_free> _form;
  Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  std::optional<AtomicFile> _file;
  std::string _body;
  size_t _received = 0;
  std::string _failure;
};

/// Scheme, host and port as libcurl will read them. Empty for a malformed address.
std::string OriginOf(const std::string& address) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  // Without flags, an address that lacks a scheme is refused.
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
  std::string origin;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    // The scheme's default port is filled in, so an https address without a port and one with :443
    // both end in "443 ".
    if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    origin.append(text).append(" ");
    curl_free(text);
  }
  return origin;
}

}  // namespace

bool IsSameOrigin(const std::string& first, const std::string& second) {
  const std::string origin = OriginOf(first);
  // Two malformed addresses do not count as the same origin. Case is ignored, as in host names.
  return !origin.empty() && curl_strequal(origin.c_str(), OriginOf(second).c_str());
}

HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop) {
  // A local static is initialised once, even if several threads make their first request together.
  [[maybe_unused]] static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
  try {
    return CurlTransfer(request).Run(stop);
  } catch (const std::exception& error) {
    return {.Error = error.what()};
  }
}

}  // namespace platform
