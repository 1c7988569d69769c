/*
 * Announces newly unlocked goods. PlayAnimation sets the pace: the title, then the goods after 0.8
 * s, then the way on after 1.6 s. SetRoriv lays the goods out in two rows, unseen, and starts
 * loading their pictures; OnRorivLoaded counts these in, and the last one starts the pop-in and
 * the endless bobbing. The way on does not wait for the pictures.
 */
#include "level_screens/win/UnlockRorivPanel.h"

#include "Tovu/motion/BreathAnim.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "level_screens/Motions.h"

using namespace engine;

namespace {

constexpr Vec2 GOOD_SIZE{132, 256};
constexpr float BOB_HEIGHT = 7;
constexpr float BOB_STEP_SECONDS = 0.8f;

}  // namespace

ENGINE_COMPONENT(UnlockRorivPanel);

Task<Handle<UnlockRorivPanel>> UnlockRorivPanel::Show(ObjectRef parent) {
  return AddressableUtils::Open<UnlockRorivPanel>(ResourceUtils::UNLOCK_RORIV_PANEL, parent);
}

Task<> UnlockRorivPanel::PlayAnimation() {
  _tapButton = Find("SafeArea/TapToContinue");
  _rorivNode = Find("SafeArea/RorivNode");
  _tapButton->Get<CanvasGroup>()->Alpha = 0;
  _tapButton->Get<BreathAnim>()->Play(/*delay=*/2.5f, /*interval=*/3);
  PlaySound(AudioEffects::NewItem);
  PlayShowTitleAnim();
  co_await Seconds(0.8f);
  ShowUnlockReward();
  co_await Seconds(0.8f);
  ShowContinueBtn();
}

void UnlockRorivPanel::PlayShowTitleAnim() {
  // With a right-to-left interface the title is left as it is, without spelling or fade.
  if (UiUtils::IsUiRtl()) return;
  const auto title = Find<CanvasGroup>("SafeArea/Title");
  title->Alpha = 0;
  Motions::SpellOut(title->Find("Text"));
  tween::Fade(title, 1, 0.2f);
}

void UnlockRorivPanel::ShowUnlockReward() {
  if (const UnlockInfo* unlock = GameUtils::GetCurUnlockInfo()) SetRoriv(unlock->ShowItems);
}

void UnlockRorivPanel::SetRoriv(std::span<const int> ids) {
  _rorivNode->SetActive(true);
  // Set before any load starts, since OnRorivLoaded compares its count with it.
  _rorivCount = std::ssize(ids);
  // An odd good goes to the second row: five ids give rows of two and three.
  CreateRoriv(ids.first(ids.size() / 2), ROW_ONE_Y);
  CreateRoriv(ids.subspan(ids.size() / 2), ROW_TWO_Y);
  tween::Fade(_rorivNode->Find<CanvasGroup>("Content"), 1, 0.26f).SetDelay(0.07f);
}

void UnlockRorivPanel::CreateRoriv(std::span<const int> row, float y) {
  // Centres the row on x = 0: three goods stand at -SPACE, 0 and SPACE, two at half of SPACE on
  // either side.
  float x = -SPACE * static_cast<float>(std::ssize(row) - 1) / 2;
  for (const int id : row) {
    const ObjectRef good = SceneObject::Create(std::to_string(id), _rorivNode);
    const auto image = good->Add<Image>();
    image->PreserveAspect = true;
    // Unseen until its picture has come, so that no empty frame shows.
    image->Color.A = 0;
    AddressableUtils::AsyncLoadAs<Sprite>(good, ResourceUtils::Format(ResourceUtils::GOOD_IMG, id),
                                          [panel = Handle(this), image](SpriteRef sprite) {
                                            // The picture may come after the panel is gone, hence
                                            // the check of the handle.
                                            if (panel) panel->OnRorivLoaded(image, std::move(sprite));
                                          });
    good->SetSize(GOOD_SIZE);
    good->SetScale(0);
    good->SetLocalPosition({x, y, 0});
    _rorivObject.push_back(good);
    x += SPACE;
  }
}

void UnlockRorivPanel::OnRorivLoaded(Handle<Image> image, SpriteRef sprite) {
  image->Sprite = std::move(sprite);
  image->Color.A = 1;
  // They pop in one after another, and so only once all are there.
  if (++_curLoadCount == _rorivCount) ShowRorivCor();
}

Routine UnlockRorivPanel::ShowRorivCor() {
  co_await Seconds(0.03f);
  for (const ObjectRef& good : _rorivObject) {
    ShowGoodCor(good);
    co_await Seconds(0.1f);
  }
}

void UnlockRorivPanel::ShowGoodCor(ObjectRef good) {
  Sequence(good).Append(tween::Scale(good, 1.2f, 0.1f)).Append(tween::Scale(good, 1, 0.1f));
  const float y = good->LocalPosition().y;
  const Sequence bob(good);
  // One round takes 3.2 s and ends at the height where it began, so the endless loop has no jump.
  // The delay below lets the 0.2 s pop finish first.
  for (const float to : {y + BOB_HEIGHT, y, y - BOB_HEIGHT, y}) {
    bob.Append(tween::LocalMoveY(good, to, BOB_STEP_SECONDS).SetEase(Ease::Linear));
  }
  bob.SetLoops(Tween::ENDLESS).SetDelay(0.2f);
}

void UnlockRorivPanel::ShowContinueBtn() {
  tween::Fade(_tapButton->Get<CanvasGroup>(), 1, 0.15f);
  // Added only now, so earlier taps do not reach GoOn.
  for (const ObjectRef& button : {Object(), _tapButton})
    button->Get<Button>()->OnClick.Add(this, &UnlockRorivPanel::GoOn);
}
