/*
 * Turns a play index into a file number, repeating the tail of the list past its end.
 */
#include "board/format/PuzzlePkg.h"

#include "board/format/LevelError.h"

int PuzzlePkg::GetClassicId(int index, int gapIndex) const {
  if (index < 0) throw LevelError("There is no level before the first");
  if (!IsOutOfClassic(index)) return classicIds[index];
  const int count = std::ssize(classicIds);
  if (count <= gapIndex) throw LevelError("The list of levels is too short to repeat");
  // With 10 levels and a gapIndex of 4, index 12 gives position 4 + 2 % 6 = 6. The test above
  // keeps the divisor positive.
  return classicIds[gapIndex + (index - count) % (count - gapIndex)];
}
