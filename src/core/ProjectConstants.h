#pragma once

#include <string>

/// What identifies the product and its maker. The `std::string`s are settings, read once by `Load`.
class ProjectConstants {
 public:
  /// Takes the values that the settings give; the others keep their defaults.
  static void Load();

  /// The game server's address, ending in "/api/".
  static inline std::string SERVER_BASE_URL = "https://game.zandorell.example/api/";
  static inline std::string PRIVACY_URL = "https://zandorell.example/privacy";
  static inline std::string TERMS_URL = "https://zandorell.example/terms";
  static inline std::string SHARE_URL = "https://zandorell.example/";
  static inline std::string ATTRIBUTION_APP_TOKEN = "z4nd0r3ll0k7";
  /// These two end in "/". Unless they are set, they lie beside the game server's address.
  static inline std::string FEEDBACK_SERVICE_URL;
  static inline std::string FILE_SERVICE_URL;
  /// What requests to the file service and entries for the feedback service are signed with.
  static inline std::string FEEDBACK_API_KEY = "5d1c0a7e93b2f468";
  static inline std::string FEEDBACK_MD5_KEY = "shelf7Qm2xVt9LbK";
  static inline std::string APPLE_ID = "1000000001";
  static inline std::string SOCIAL_PAGE_ID;
  static inline std::string SOCIAL_PAGE_NAME;

  static constexpr const char* PRODUCT_NAME_ANDROID = "Zandorell";
  static constexpr const char* PRODUCT_NAME_IOS = "Zandorell";
  static constexpr const char* COPYRIGHT = "© Vortela";
  /// The maker's name.
  static constexpr const char* EGG_TITLE = "Vortela";

  static constexpr const char* ICON_SPRITE_PATH = "Main/Sprites/RateUs/img_rate_icon.png";
  static constexpr const char* ICON_REATE_PATH = "Common/Image/Common/rate_icon.png";
  static constexpr const char* SOCIAL_BONUS_ICON_PATH = "";
  static constexpr int SOCIAL_BONUS_COUNT = 1;
  static constexpr const char* PERSONALIZATION_PATH = "";

  static constexpr const char* ABOUT_PRODUCT_NAME_KEY = "Product-Name-Android";
  static constexpr const char* RATE_SUBMIT_KEY = "Button-submit";
  static constexpr const char* RATE_TITLE_KEY = "Rate-title";
  static constexpr const char* RATE_CONTENT_KEY = "Rate-Content";
  static constexpr const char* RATE_THANK_KEY = "RateThankPanel-Content";
  static constexpr const char* RATE_FEEDBACK_KEYS[] = {"", "", "", "", "", ""};
};
