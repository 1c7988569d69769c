#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/audio/BgmSource.h"
#include "core/device/VibrationManager.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "tests/core/CoreTest.h"

namespace {

class AudioTest : public CoreTest {
 protected:
  static bool IsMusicPlaying() { return BgmSource::Current->Get<engine::AudioSource>()->IsPlaying(); }
};

TEST_F(AudioTest, EveryEffectHasASoundAndNothingElseDoes) {
  BootToHome();
  for (const char* name : AudioEffects::All()) EXPECT_TRUE(Managers::Audio->GetAudioClip(name)) << name;
  EXPECT_FALSE(Managers::Audio->GetAudioClip("../Audio/click.mp3"));
  PlaySound("unknown.mp3");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(AudioTest, TheSwitchesStopSoundsAndPulsesButSoundOffLeavesTheMusic) {
  Boot();
  BgmSource::Current->Play();
  const engine::ObjectRef target = engine::SceneObject::Create("Target");
  Managers::Audio->PlayAudio(AudioEffects::Wheel, true, target);
  EXPECT_TRUE(Managers::Audio->IsPlaying(target));

  ForgetCalls();
  Managers::UserData->SetIsSoundOn(false);
  Managers::UserData->SetIsVibrate(false);
  PlaySound(AudioEffects::Click);
  Managers::Vibration->PlayLight();
  EXPECT_FALSE(Managers::Audio->IsPlaying(target));
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_THAT(Calls("sound"), testing::IsEmpty());
  EXPECT_THAT(Calls("vibrate"), testing::IsEmpty());

  Managers::UserData->SetIsVibrate(true);
  EXPECT_EQ(Calls("vibrate").size(), 1);
}

TEST_F(AudioTest, MusicPlaysOnceInALevelAndNeverAtHome) {
  Boot();
  Managers::UserData->SetIsMusicOn(false);
  ForgetCalls();
  Managers::UserData->SetIsMusicOn(true);
  BgmSource::Current->Play();
  EXPECT_EQ(Calls("sound").size(), 1);

  Managers::Audio->PauseAllAudio();
  EXPECT_FALSE(IsMusicPlaying());
  ZezozUdozuDivovar::EnterHomeScene();
  Managers::Audio->UnPauseAllAudio();
  BgmSource::Current->Play();
  EXPECT_FALSE(IsMusicPlaying());
}

}  // namespace
