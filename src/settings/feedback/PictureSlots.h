#pragma once

#include <functional>
#include <string>
#include <vector>

#include "settings/feedback/PictureCell.h"

/// The pictures of a contact form, as the children of its object. It keeps one slot empty while there is room for more.
class PictureSlots : public engine::Component {
 public:
  using CellMaker = std::function<engine::Handle<PictureCell>(engine::ObjectRef parent)>;

  static constexpr size_t MAX_PICTURE = 3;

  /// Begins with the slots given, or with a new one when there are none.
  PictureSlots(CellMaker makeCell, std::vector<engine::Handle<PictureCell>> cells = {});

  engine::Event<platform::GalleryPermission> OnPictureAddFailedEvent;

  /// Uploads the pictures that have no address yet, side by side. True when every picture has one.
  engine::Task<bool> UploadImage(std::string apiKey);
  /// The pictures' addresses, separated by semicolons.
  std::string Urls() const;

 private:
  void OnCreate() override;
  void Watch(engine::Handle<PictureCell> cell);
  void CreatePicCell();
  void OnPictureAddSucceedEvent();
  void OnPictureDeleteEvent(engine::Handle<PictureCell> cell);
  std::vector<engine::Handle<PictureCell>> WaitingForUpload() const;
  engine::Task<> GetToken(const std::string& apiKey);
  engine::Task<> Upload(engine::Handle<PictureCell> cell);

  CellMaker _makeCell;
  std::vector<engine::Handle<PictureCell>> _pictureCells;
  /// Kept from one submit to the next, until the file service says that it has expired.
  std::string _imageUploadToken;
};
