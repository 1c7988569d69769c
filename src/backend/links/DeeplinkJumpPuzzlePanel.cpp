/*
 * Opens a panel that shows a level number and, on a click, raises the callback and sets that level
 * in the puzzle store. Show stores the level, OnCreate wires the buttons, and OnStart writes the
 * number.
 */
#include "backend/links/DeeplinkJumpPuzzlePanel.h"

#include "Tovu/panels/Panel.h"
#include "board/PuzzleStore.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(DeeplinkJumpPuzzlePanel);

engine::Handle<DeeplinkJumpPuzzlePanel> DeeplinkJumpPuzzlePanel::Show(int level) {
  const auto panel = AddressableUtils::OpenNow<DeeplinkJumpPuzzlePanel>(ResourceUtils::DEEP_LINK_PUZZLE_PANEL);
  panel->Level = level;
  return panel;
}

void DeeplinkJumpPuzzlePanel::OnCreate() {
  _bg = Find("PopupCommon");
  _getBtn = _bg->Find<engine::Button>("BtnOk");
  _getBtn->OnClick.Add(this, &DeeplinkJumpPuzzlePanel::OnClickJumpBtn);
  _bg->Find<engine::Button>("CloseBtn")->OnClick.Add(this, &DeeplinkJumpPuzzlePanel::ClosePanel);
}

// Level is read here and not in OnCreate, because Show sets it only after the panel has been
// opened.
void DeeplinkJumpPuzzlePanel::OnStart() { _bg->Find<engine::Text>("Icon/Level")->Content = std::to_string(Level); }

void DeeplinkJumpPuzzlePanel::OnClickJumpBtn() {
  // Keeps a second click from raising the callback again before the panel is gone.
  _getBtn->Interactable = false;
  OnClickJumpCallback();
  Managers::PuzzleStore->SetPuzzleLevel(Level);
  ClosePanel();
}

void DeeplinkJumpPuzzlePanel::ClosePanel() { Panel::DestroyPanel(Object()); }
