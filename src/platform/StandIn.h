#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The desktop's substitute for a native plug-in or an outside service. One line in its .cpp file plugs it in:
///
///     const StandInRegistration<BillingStandIn> REGISTRATION("billing");
///
/// The Platform makes one of each once its own services are up, before the game starts, and destroys them first. The
/// constructor is the place to Define native methods.
class StandIn {
 public:
  /// Shows a sheet and lets the player decide. The default.
  static constexpr std::string_view ASK = "ask";
  /// Never answers: a script sends the message itself.
  static constexpr std::string_view SILENT = "silent";

  /// `modes` are the first words it takes besides ASK and SILENT, such as {"cancel", "as"}. "*" takes any text.
  explicit StandIn(std::vector<std::string> modes = {}) : _modes(std::move(modes)) {}
  virtual ~StandIn() = default;

  /// How to answer: "as" for "as Ada". Text taken through "*" is the mode as a whole.
  const std::string& Mode() const { return _mode; }
  /// What follows the mode: "Ada" for "as Ada".
  const std::string& ModeArgument() const { return _modeArgument; }
  /// Takes what follows the name in the driver's `standin NAME MODE`. Throws std::invalid_argument if it is no mode.
  /// Override it for knobs that are not modes, such as "delay 2", and pass the rest on.
  virtual void SetMode(const std::string& text);

 private:
  std::vector<std::string> _modes;
  std::string _mode{ASK};
  std::string _modeArgument;
};

void RegisterStandIn(std::string name, std::function<std::unique_ptr<StandIn>()> make);

template <typename T>
struct StandInRegistration {
  explicit StandInRegistration(std::string name) {
    RegisterStandIn(std::move(name), [] { return std::make_unique<T>(); });
  }
};

/// For the Platform. They are destroyed in the reverse of the order in which they were made.
void MakeStandIns();
void DestroyStandIns();

/// Throws std::invalid_argument if there is none of that name. One that is asked for early is made early.
StandIn& GetStandIn(std::string_view name);

template <typename T>
T& GetStandIn(std::string_view name) {
  return dynamic_cast<T&>(GetStandIn(name));
}

}  // namespace platform
