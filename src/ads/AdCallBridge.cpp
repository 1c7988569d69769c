/*
 * Passes messages from the native ad plug-ins on to `Managers::Ads` and `InhouseAd`.
 * `AdInitialize` has to run first: the object it creates registers its handlers in `OnCreate`, and
 * they then answer to `OBJECT_NAME`.
 */
#include "ads/AdCallBridge.h"

#include "ads/AdManager.h"
#include "ads/InhouseAd.h"
#include "core/Managers.h"
#include "platform/NativeBridge.h"

using platform::Native;

namespace {
constexpr const char* OBJECT_NAME = "VortelaAdCallBridge";
}

void AdCallBridge::AdInitialize() {
  engine::SceneObject::Create(OBJECT_NAME)->Add<AdCallBridge>()->Object()->Persist();
}

void AdCallBridge::OnCreate() {
  _bridge = this;
  Native().OnMessage(OBJECT_NAME, "CheckOpenAdRestriction").Add(this, &AdCallBridge::CheckOpenAdRestriction);
  Native().OnMessage(OBJECT_NAME, "OpenAdClosed").Add(this, &AdCallBridge::OpenAdClosed);
  Native().OnMessage(OBJECT_NAME, "InhouseAdEvent").Add(this, &AdCallBridge::InhouseAdEvent);
  Native().OnMessage(OBJECT_NAME, "OnAdImpressionRevenue").Add(this, &AdCallBridge::OnAdImpressionRevenue);
}

void AdCallBridge::SendIntResult(int value) { Native().Call("com.vortela.utils.AdCallBridge", "setIntResult", value); }

// The ad manager works out its answer and sends it through `SendIntResult` before this call
// returns, so the plug-in has it in time.
void AdCallBridge::CheckOpenAdRestriction() { Managers::Ads->CheckOpenAdRestriction(); }

void AdCallBridge::OpenAdClosed() { Managers::Ads->OnOpenAdClosed(); }

void AdCallBridge::InhouseAdEvent(const std::string& evt) { InhouseAd::HandleEvent(evt); }

void AdCallBridge::OnAdImpressionRevenue() { Managers::Ads->OnAdImpressionRevenue(); }
