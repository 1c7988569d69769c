/*
 * Opens a social page through the native bridge; the other entry points all end in OpenFbOnAnd,
 * which passes the id first and the name second.
 */
#include "core/device/SocialLoginHelper.h"

#include "core/ProjectConstants.h"
#include "core/device/DeviceUtils.h"
#include "platform/NativeBridge.h"

void SocialLoginHelper::OpenFbPage() {
  OpenFbOnAnd(ProjectConstants::SOCIAL_PAGE_ID, ProjectConstants::SOCIAL_PAGE_NAME);
}

void SocialLoginHelper::OpenFbOnAnd(const std::string& pageId, const std::string& username) {
  platform::Native().Call(DeviceUtils::CALL_BRIDGE, "openFbPage", pageId, username);
}
