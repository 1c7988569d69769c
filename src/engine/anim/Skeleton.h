#pragma once

#include "engine/anim/Animation.h"

namespace engine {

/// A jointed figure. Its bones are the objects below it and its animations are clips, each of which starts from the
/// rest pose. A slot is a bone whose children are its attachments, one of them shown.
class Skeleton : public Animation {
 public:
  Skeleton() { _resetsOnPlay = true; }

  /// Shows that attachment of the slot, wherever it is below, and hides the others. An unknown name is logged.
  void SetAttachment(std::string_view slot, std::string_view attachment);
};

}  // namespace engine
