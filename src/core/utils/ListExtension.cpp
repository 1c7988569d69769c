/*
 * Draws the numbers behind the random picks and the shuffle from the platform's random source.
 */
#include "core/utils/ListExtension.h"

#include "platform/RandomSource.h"

size_t ListExtension::RandomIndex(size_t count) { return platform::Random().Range(0, static_cast<int>(count)); }

float ListExtension::RandomFraction() { return platform::Random().Value(); }
