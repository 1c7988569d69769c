/*
 * The row's behaviour comes from `StarPicker` and the header, which leaves only the component
 * macro here.
 */
#include "settings/rate/RateStarBox.h"

ENGINE_COMPONENT(RateStarBox);
