/*
 * Exercises sound effects, music and vibration through the running game. The tests flip the
 * player's switches or call the audio manager, then look at whether a source is playing and at the
 * sound and vibrate calls that were recorded. ForgetCalls clears that record, so it has to come
 * just before the steps that are to be counted.
 */
#include <filesystem>

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/BgmSource.h"
#include "core/device/VibrationManager.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/assets/Assets.h"
#include "platform/FileStore.h"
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
  // A looping sound bound to its own object shows that the switch also stops sounds that are
  // already running.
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
  // The earlier PlayLight left no call, so this one pulse comes from turning the switch on.
  EXPECT_EQ(Calls("vibrate").size(), 1);
}

TEST_F(AudioTest, MusicPlaysOnceInALevelAndNeverAtHome) {
  Boot();
  Managers::UserData->SetIsMusicOn(false);
  ForgetCalls();
  Managers::UserData->SetIsMusicOn(true);
  // Turning the switch on has already started the music, so this Play must not start it a second
  // time.
  BgmSource::Current->Play();
  EXPECT_EQ(Calls("sound").size(), 1);

  Managers::Audio->PauseAllAudio();
  EXPECT_FALSE(IsMusicPlaying());
  // Nothing waits for the scene change here; neither lifting the pause nor an explicit Play may
  // bring the music back.
  ZezozUdozuDivovar::EnterHomeScene();
  Managers::Audio->UnPauseAllAudio();
  BgmSource::Current->Play();
  EXPECT_FALSE(IsMusicPlaying());
}

TEST_F(AudioTest, AnAmbienceFromABundlePlaysUntilItIsStopped) {
  BootToHome();
  Wait(3);
  platform::FileStore& files = platform::Files();
  // The sample has to be read before SetRoot, since its path is built from the old root.
  const std::string sound = files.Read(engine::Assets::Root() + "/sounds/Base/Audio/click.mp3.wav").value();
  engine::Assets::SetRoot(files.Resolve("content"));
  // The bundle cannot be loaded while its file is absent. Once the files are written, the same
  // call below succeeds.
  EXPECT_FALSE(AssetBundleHelper::Load("street"));
  for (const char* file : {"files/AssetBundles/street.bundle", "sounds/AssetBundles/street/loop.wav",
                           "sounds/AssetBundles/street/group_0_0.wav"}) {
    files.Write(std::filesystem::path("content") / file, sound);
  }

  // The second group has no clip.
  const auto player = engine::SceneObject::Create("Street")->Add<AudioPlayer>();
  player->InitPlayer({{{0}, {0}}, {{1, 1}, {1, 1}}}, *AssetBundleHelper::Load("street"));
  player->PlayAudio();
  Wait(1.9);
  EXPECT_TRUE(Managers::Audio->IsPlaying());
  player->StopAudio();
  Wait(3);
  EXPECT_FALSE(Managers::Audio->IsPlaying());
  // Counted three seconds after the stop, so a clip that started late would raise the number.
  EXPECT_EQ(Calls("sound", "group_0_0").size(), 2);
}

TEST_F(AudioTest, TheNextSoundAfterAFadeIsAtFullVolume) {
  BootToHome();
  Managers::Audio->PlayAudio(AudioEffects::Wheel, true);
  bool hasFaded = false;
  Managers::Audio->FadeOutLoopAudio(nullptr, [&] { hasFaded = true; });
  Until([&] { return hasFaded; }, 1.1);
  // A null target fades the manager's own source. The next click uses that source again, so a
  // volume left low by the fade would mute it.
  const auto source = Managers::Audio->Get<engine::AudioSource>();
  EXPECT_FALSE(source->IsPlaying());
  PlaySound(AudioEffects::Click);
  EXPECT_EQ(source->Volume, 1);
}

}  // namespace
