#pragma once

/// What coins were spent on. The member's name is the way that the inventory is told.
enum class CoinUseWay { Cheat = 0, Skip = 1, Revive = 2, BuyHint = 3, BuyMorTime = 4, BuyHeart = 5 };
