/*
 * Grows and trims a row of picture cells from the cells' own add and delete events, and uploads
 * the filled ones on request. A cell waits for upload while it has a picture but an empty Url, and
 * no other record of progress is kept. UploadImage first makes sure of a token, then starts an
 * upload for each waiting cell and judges the outcome by filtering the cells again. Urls is
 * complete once that has returned true.
 */
#include "settings/feedback/PictureSlots.h"

#include <algorithm>
#include <utility>

#include "backend/WhileAlive.h"
#include "backend/cloud/CloudServicesManager.h"
#include "core/Managers.h"
#include "core/utils/TextUtils.h"
#include "platform/Application.h"
#include "settings/feedback/FeedbackNetwork.h"

using namespace engine;

PictureSlots::PictureSlots(CellMaker makeCell, std::vector<Handle<PictureCell>> cells)
    : _makeCell(std::move(makeCell)), _pictureCells(std::move(cells)) {}

void PictureSlots::OnCreate() {
  for (const auto& cell : _pictureCells) Watch(cell);
  if (_pictureCells.empty()) CreatePicCell();
}

void PictureSlots::Watch(Handle<PictureCell> cell) {
  cell->OnPictureAddSuccessedEvent.Add(this, &PictureSlots::OnPictureAddSucceedEvent);
  cell->OnPictureAddFailedEvent.Add(this,
                                    [this](platform::GalleryPermission state) { OnPictureAddFailedEvent(state); });
  cell->OnPictureDeletEvent.Add(this, &PictureSlots::OnPictureDeleteEvent);
}

void PictureSlots::CreatePicCell() { Watch(_pictureCells.emplace_back(_makeCell(Object()))); }

void PictureSlots::OnPictureAddSucceedEvent() {
  if (_pictureCells.size() < MAX_PICTURE) CreatePicCell();
}

void PictureSlots::OnPictureDeleteEvent(Handle<PictureCell> cell) {
  std::erase(_pictureCells, cell);
  // A new slot comes only when no empty one is left: three filled less one leaves two, so a third
  // is made, while one filled and one empty stay as they are. An emptied list passes this test
  // too.
  const bool areAllFull = std::ranges::all_of(_pictureCells, [](const auto& other) { return other->HasPicture(); });
  if (areAllFull && _pictureCells.size() < MAX_PICTURE) CreatePicCell();
}

std::vector<Handle<PictureCell>> PictureSlots::WaitingForUpload() const {
  std::vector<Handle<PictureCell>> cells = _pictureCells;
  std::erase_if(cells, [](const auto& cell) { return !cell->HasPicture() || !cell->Url.empty(); });
  return cells;
}

Task<bool> PictureSlots::UploadImage(std::string apiKey) {
  if (WaitingForUpload().empty()) co_return true;
  // A token from an earlier call is used again. If it is still empty after the request, the upload
  // counts as failed.
  if (_imageUploadToken.empty()) co_await GetToken(apiKey);
  if (_imageUploadToken.empty()) co_return false;

  std::vector<Task<>> uploads;
  // Upload begins its request when called, so all of them are under way before the first wait.
  for (const auto& cell : WaitingForUpload()) uploads.push_back(Upload(cell));
  for (const Task<>& upload : uploads) co_await upload;
  co_return WaitingForUpload().empty();
}

Task<> PictureSlots::GetToken(const std::string& apiKey) {
  const Promise<> answered;
  const auto keep = [this, answered](bool, const std::string& token) {
    _imageUploadToken = token;
    answered.Resolve();
  };
  FeedbackNetwork::GetTokenFromServer(Managers::CloudServices->AnalyticsInstanceId(), apiKey,
                                      platform::Application::IDENTIFIER, WhileAlive(this, keep));
  return answered.GetTask();
}

Task<> PictureSlots::Upload(Handle<PictureCell> cell) {
  const Promise<> finished;
  const auto forgetToken = WhileAlive(this, [this] { _imageUploadToken.clear(); });
  // The promise resolves on failure as well, so the wait ends either way and the cell's Url tells
  // the result.
  FeedbackNetwork::UploadImage(
      cell, _imageUploadToken, [finished](bool) { finished.Resolve(); }, forgetToken);
  return finished.GetTask();
}

std::string PictureSlots::Urls() const {
  std::vector<std::string> urls;
  for (const auto& cell : _pictureCells) {
    if (cell->HasPicture()) urls.push_back(cell->Url);
  }
  return TextUtils::FormatStrings(urls, ";");
}
