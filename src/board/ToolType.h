#pragma once

/// The tools of a level and the two start boosters.
enum class ToolType { Hint = 0, MoreTime = 1, Refresh = 2, Rocket = 3, Clock = 4 };
