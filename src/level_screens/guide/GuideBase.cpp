/*
 * Reports a tutorial's end to the manager, if there is one, and tells real moves from rounding
 * noise.
 */
#include "level_screens/guide/GuideBase.h"

#include "level_screens/guide/GuideManager.h"

using namespace engine;

void GuideBase::OnGuideFinish() {
  if (GuideManager::Current) GuideManager::Current->OnGuideFinish();
}

bool GuideBase::HasMoved(ObjectRef good, Vec3 from) {
  constexpr float TOLERANCE = 1e-5f;
  return glm::distance(good->Position(), from) >= TOLERANCE;
}
