/*
 * Registers the Black Friday offer's icon, dialog and dialog body as components.
 */
#include "home/events/holiday/HomeEventBlackFriday.h"

ENGINE_COMPONENT(HomeEventBlackFriday);
ENGINE_COMPONENT(BlackFridayDialog);
ENGINE_COMPONENT(BlackFridayDialogContent);
