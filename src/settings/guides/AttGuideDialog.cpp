/*
 * Holds only the component macro, for a dialog that adds no behaviour.
 */
#include "settings/guides/AttGuideDialog.h"

ENGINE_COMPONENT(AttGuideDialog);
