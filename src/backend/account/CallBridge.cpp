/*
 * Passes messages from the native plug-ins on to the managers. Initialize creates a persistent
 * object named OBJECT_NAME, and OnCreate subscribes a handler for each message name. Sign-in
 * answers continue in the account manager's binding calls, and consent is stored in the user data.
 */
#include "backend/account/CallBridge.h"

#include "backend/account/AccountManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "platform/NativeBridge.h"

void CallBridge::Initialize() {
  const engine::ObjectRef object = engine::SceneObject::Create(OBJECT_NAME);
  object->Add<CallBridge>();
  object->Persist();
}

void CallBridge::OnCreate() {
  DefaultInstance = this;
  platform::NativeBridge& native = platform::Native();
  // The object and message names must match what the plug-ins send.
  native.OnMessage(OBJECT_NAME, "GoogleSignInRsp").Add(this, &CallBridge::GoogleSignInRsp);
  native.OnMessage(OBJECT_NAME, "AppleSignInRsp").Add(this, &CallBridge::AppleSignInRsp);
  native.OnMessage(OBJECT_NAME, "AcceptPrivacy").Add(this, &CallBridge::AcceptPrivacy);
}

void CallBridge::GoogleSignInRsp(const std::string& message) { Managers::Account->BindGoogle(message); }

void CallBridge::AppleSignInRsp(const std::string& message) { Managers::Account->BindApple(message); }

void CallBridge::AcceptPrivacy(const std::string&) { Managers::UserData->SetIsAcceptPrivacy(true); }
