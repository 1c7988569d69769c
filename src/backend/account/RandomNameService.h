#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

/// Suggests nicknames: the server's if it has enough, else built-in ones.
class RandomNameService {
 public:
  using Names = std::vector<std::string>;

  static RandomNameService& Instance();

  /// At least `count` names; none when neither list has so many.
  engine::Task<std::optional<Names>> GetNames(int count);

 private:
  RandomNameService();
  static engine::Task<std::optional<Names>> TryGetNamesFromServer(int count);

  Names _defaultNames;
};
