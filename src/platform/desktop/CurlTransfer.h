#pragma once

#include <stop_token>

#include "platform/HttpRequest.h"

namespace platform {

/// Carries out one request on the calling thread. It does not throw: every failure is an answer of status 0.
HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop);

}  // namespace platform
