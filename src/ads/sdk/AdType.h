/*
 * Models an ad slot as a kind and a name, with a nested class for each kind so that a function can
 * accept slots of one kind only. The nested class passes its kind to the base, which keeps it for
 * code that holds a plain AdType.
 */
#pragma once

#include <string>

namespace VySdk {

enum class AdKind { Banner, Interstitial, RewardedVideo, MRec, OpenAd };

/// A slot that an ad can fill. Each is one static instance, and slots are compared by identity.
class AdType {
 public:
  class Banner;
  class Interstitial;
  class RewardedVideo;
  class MRec;
  class OpenAd;

  AdType(const AdType&) = delete;
  /// Such as "RewardedVideo_MainRewarded".
  std::string ToString() const;

  const AdKind Kind;
  // Only the pointer is kept, so the name must outlive the slot, as a string literal does.
  const char* const value;

 private:
  // Private, yet open to the nested classes, because they have a member's access.
  constexpr AdType(AdKind kind, const char* name) : Kind(kind), value(name) {}
};

class AdType::Banner : public AdType {
 public:
  constexpr explicit Banner(const char* name) : AdType(AdKind::Banner, name) {}
  static const Banner Default;
};

class AdType::Interstitial : public AdType {
 public:
  constexpr explicit Interstitial(const char* name) : AdType(AdKind::Interstitial, name) {}
  static const Interstitial Default;
  static const Interstitial Open;
};

class AdType::RewardedVideo : public AdType {
 public:
  constexpr explicit RewardedVideo(const char* name) : AdType(AdKind::RewardedVideo, name) {}
  static const RewardedVideo MainRewarded;
};

class AdType::MRec : public AdType {
 public:
  constexpr explicit MRec(const char* name) : AdType(AdKind::MRec, name) {}
  static const MRec Default;
};

class AdType::OpenAd : public AdType {
 public:
  constexpr explicit OpenAd(const char* name) : AdType(AdKind::OpenAd, name) {}
};

}  // namespace VySdk
