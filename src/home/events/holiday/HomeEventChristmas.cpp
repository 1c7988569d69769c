/*
 * Registers the Christmas offer's icon, dialog and dialog body as components.
 */
#include "home/events/holiday/HomeEventChristmas.h"

ENGINE_COMPONENT(HomeEventChristmas);
ENGINE_COMPONENT(ChristmasDialog);
ENGINE_COMPONENT(ChristmasDialogContent);
