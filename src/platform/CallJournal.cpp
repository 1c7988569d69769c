/*
 * Holds the program's one journal, made on first use.
 */
#include "platform/CallJournal.h"

namespace platform {

CallJournal& Journal() {
  static CallJournal journal;
  return journal;
}

}  // namespace platform
