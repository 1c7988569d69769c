/*
 * Registers a pop-up whose code does no more than close it.
 */
#include "level_screens/offers/CheatPanel.h"

ENGINE_COMPONENT(CheatPanel);
