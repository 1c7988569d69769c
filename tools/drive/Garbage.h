#pragma once

#include "platform/HttpRequest.h"
#include "platform/RandomSource.h"

namespace drive {

/// What a broken server might answer: an error page, noise, half a document, or the right keys with the wrong values.
platform::HttpResponse GarbageAnswer(platform::RandomSource& random);

}  // namespace drive
