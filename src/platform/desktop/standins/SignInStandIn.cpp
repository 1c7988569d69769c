#include "platform/Hashes.h"
#include "platform/NativeBridge.h"
#include "platform/SettingsStore.h"
#include "platform/Threads.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/desktop/standins/StandInSheet.h"
#include "platform/services/SocialLogin.h"
#include "server/StandInProof.h"

namespace platform {
namespace {

constexpr const char* NAME = "signin";
constexpr const char* SOCIAL = "social";
constexpr const char* PLUGIN = "com.vortela.signin.GoogleSignIn";

/// Both login providers. Whoever types a name is that person: `standin signin as NAME`, or `cancel`.
class SignInStandIn : public StandIn, public SocialLogin {
 public:
  SignInStandIn() : StandIn({"cancel", "as"}) {
    Native().Define(PLUGIN, "signIn", [this](const Json&) {
      AskName([](const std::string& name) {
        Native().Send("VortelaCallBridge", "GoogleSignInRsp", name.empty() ? "" : server::StandInProof::For(name));
      });
    });
    // It asks for the name every time, so there is nothing to forget.
    Native().Define(PLUGIN, "signOut", [](const Json&) {});
  }

  std::string AppId() const override { return Settings().GetString("social_app_id", "100000000000001"); }
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::function<void()> done) override {
    PostToMainThread([this, done] {
      _isInitialized = true;
      done();
    });
  }
  void ActivateApp() override { ServiceRecords::Note(SOCIAL, "activateApp"); }
  void LogAppEvent(const std::string& name, const Json& parameters) override {
    ServiceRecords::Note(SOCIAL, "event", {{"name", name}, {"params", parameters}});
  }

  void LogInWithPublishPermissions(std::function<void(std::optional<SocialAccessToken>)> done) override {
    ServiceRecords::Note(SOCIAL, "logIn");
    AskName([this, done](const std::string& name) {
      _socialName = name;
      std::optional<SocialAccessToken> token;
      if (!name.empty()) token = {ToHex(Md5(name)), server::StandInProof::For(name)};
      PostToMainThread([done, token] { done(token); });
    });
  }

  void Query(const std::string&, const std::string&, std::function<void(GraphAnswer)> done) override {
    GraphAnswer answer{.Error = "Nobody is logged in"};
    if (!_socialName.empty()) answer = {"", {{"name", _socialName}, {"picture", {{"data", {{"url", PictureUrl()}}}}}}};
    PostToMainThread([done, answer] { done(answer); });
  }

  void LogOut() override {
    ServiceRecords::Note(SOCIAL, "logOut");
    _socialName.clear();
  }

 private:
  /// `done` gets an empty name on cancel.
  void AskName(std::function<void(const std::string& name)> done) const {
    if (Mode() == ASK) {
      return StandInSheet::Show("Platform/SignInSheet",
                                [done](std::optional<std::string> name) { done(name.value_or("")); });
    }
    if (Mode() != SILENT) done(Mode() == "as" ? ModeArgument() : "");
  }

  /// A login must come with a picture. This one is in the game's built-in bundle, so it needs no network.
  static std::string PictureUrl() { return "https://pictures.invalid/avatars/stand-in.png"; }

  bool _isInitialized = false;
  std::string _socialName;
};

const StandInRegistration<SignInStandIn> REGISTRATION(NAME);

}  // namespace

SocialLogin& Social() { return GetStandIn<SignInStandIn>(NAME); }

}  // namespace platform
