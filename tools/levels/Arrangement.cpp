/*
 * Turns text drawings of shelves into lists of placed shelves. ReadArrangements cuts the file at
 * its [name] headings and gives each heading with its rows to Build. Build places the rows from
 * the top down and then adds the belts that run up or down, column by column. Shelves therefore
 * stand in the list in reading order with column belts last, and the level table's checks of a
 * level's first shelves depend on that order.
 */
#include "tools/levels/Arrangement.h"

#include <algorithm>
#include <span>

#include "tools/levels/TextFile.h"

namespace levels {
namespace {

using PuzzleNS::ShelfLayer;

constexpr int COLUMNS = 3;
constexpr int MAX_ROWS = 5;
constexpr float SHELF_WIDTH = 6.0F;
constexpr float SHELF_HEIGHT = 4.6F;
/// The shortest belts whose shelves wrap round out of view.
constexpr float ROW_BELT_SPAN = 28.0F;
// Shared out among the most shelves allowed, 55.2 / 12 = 4.6, it leaves them exactly one shelf
// height apart, so they touch but do not overlap.
constexpr float COLUMN_BELT_SPAN = 55.2F;
/// With fewer shelves a belt is mostly gaps; with more, a shelf is gone for too long.
constexpr int MIN_BELT_SHELVES = 4;
constexpr int MAX_BELT_SHELVES = 12;
/// The looks of moving shelves.
constexpr int ROW_BELT_TYPE = 1;
constexpr int COLUMN_BELT_TYPE = 2;

/// The place of one of `count` things that stand `spacing` apart around 0.
float Spread(int index, int count, float spacing) {
  // Three things 6 apart stand at -6, 0 and 6, and two at -3 and 3. A single one stands at 0.
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

bool IsColumnBelt(const std::string& mark) { return mark == "^" || mark == "v"; }

bool IsHeading(const Line& line) { return line.Words.front().starts_with('['); }

void AddRowBelt(Arrangement& shelves, const Line& row, float y) {
  const int count = std::ssize(row.Words);
  // The row is known to begin with "<" or ">", so counting that mark also finds a row that mixes
  // directions.
  if (std::ranges::count(row.Words, row.Words[0]) != count || count < MIN_BELT_SHELVES || count > MAX_BELT_SHELVES) {
    throw row.Fault("a belt across is a row of 4 to 12 equal marks");
  }
  // Four shelves stand 28 / 4 = 7 apart. From five on the share is less than a shelf's width, so
  // they stand 6 apart and the belt grows longer than the span.
  const float spacing = std::max(SHELF_WIDTH, ROW_BELT_SPAN / static_cast<float>(count));
  const int direction = row.Words[0] == "<" ? ShelfLayer::MOVE_LEFT : ShelfLayer::MOVE_RIGHT;
  for (int i = 0; i < count; ++i) {
    shelves.push_back({.Pos = {Spread(i, count, spacing), y, 0}, .Type = ROW_BELT_TYPE, .IsMove = direction});
  }
}

void AddFixedRow(Arrangement& shelves, const Line& row, float y) {
  if (std::ssize(row.Words) != COLUMNS) throw row.Fault("a row has three marks");
  for (int column = 0; column < COLUMNS; ++column) {
    const std::string& mark = row.Words[column];
    // A dot leaves a gap. Marks of a belt up or down are left to AddColumnBelt, which sees all
    // rows at once.
    if (mark == "." || IsColumnBelt(mark)) continue;
    ShelfLayer shelf{.Pos = {Spread(column, COLUMNS, SHELF_WIDTH), y, 0}};
    // "X" stays an ordinary shelf, while a number from 1 to 9 makes a single one of that depth.
    // Other marks end up in Number too, so a "<" after the first place is reported there.
    if (mark != "X") {
      shelf.IsSingle = 1;
      shelf.SingleDepth = row.Number(mark, "a mark other than X . < > ^ v", 1, 9);
    }
    shelves.push_back(shelf);
  }
}

void AddColumnBelt(Arrangement& shelves, const Line& heading, std::span<const Line> rows, int column) {
  if (std::ranges::none_of(rows, [&](const Line& row) { return IsColumnBelt(row.Words[column]); })) return;
  // The top mark stands for the column. If it is no belt mark but a lower one is, the loop throws
  // at the first row that differs, so below the loop the mark is sure to be "^" or "v".
  const std::string& mark = rows.front().Words[column];
  for (const Line& row : rows) {
    if (row.Words[column] != mark) throw row.Fault("a belt up or down needs its whole column");
  }
  // The count is the heading's last word without its bracket: "[tower 6]" gives "6". Two belts in
  // one drawing share it.
  const std::string& last = heading.Words.back();
  const int count = heading.Number(last.substr(0, last.size() - 1), "the number of shelves after the name",
                                   MIN_BELT_SHELVES, MAX_BELT_SHELVES);
  const float x = Spread(column, COLUMNS, SHELF_WIDTH);
  const int direction = mark == "^" ? ShelfLayer::MOVE_UP : ShelfLayer::MOVE_DOWN;
  for (int i = 0; i < count; ++i) {
    // Negated, as y points up: the first shelf of the list is the topmost.
    const float y = -Spread(i, count, COLUMN_BELT_SPAN / static_cast<float>(count));
    shelves.push_back({.Pos = {x, y, 0}, .Type = COLUMN_BELT_TYPE, .IsMove = direction});
  }
}

Arrangement Build(const Line& heading, std::span<const Line> rows) {
  const int rowCount = std::ssize(rows);
  if (rowCount < 1 || rowCount > MAX_ROWS) throw heading.Fault("an arrangement has one to five rows");
  Arrangement shelves;
  // With two rows the bottom edges lie at 2.3 - 2.3 = 0 and -2.3 - 2.3 = -4.6, so the drawing
  // reaches from -4.6 to 4.6 and is centred.
  for (int i = 0; i < rowCount; ++i) {
    // A shelf's position is the middle of its bottom edge.
    const float y = -Spread(i, rowCount, SHELF_HEIGHT) - SHELF_HEIGHT / 2;
    const std::string& first = rows[i].Words[0];
    if (first == "<" || first == ">") {
      AddRowBelt(shelves, rows[i], y);
    } else {
      AddFixedRow(shelves, rows[i], y);
    }
  }
  // Has to follow the rows: both row functions throw on fewer than three marks, which keeps
  // Words[column] in range here.
  for (int column = 0; column < COLUMNS; ++column) AddColumnBelt(shelves, heading, rows, column);
  return shelves;
}

}  // namespace

Arrangements ReadArrangements(const std::filesystem::path& file) {
  const std::vector<Line> lines = ReadLines(file);
  Arrangements arrangements;
  for (auto heading = lines.begin(); heading != lines.end();) {
    if (!IsHeading(*heading) || !heading->Words.back().ends_with(']')) throw heading->Fault("expected [name]");
    // The rows of a drawing end at the next heading or the end of the file. Two headings in a row
    // give an empty span, which Build rejects.
    const auto next = std::find_if(heading + 1, lines.end(), IsHeading);
    const std::string& first = heading->Words.front();
    // Works for both forms of heading. "[wide]" is cut before its bracket. In "[tower 6]" the
    // first word has no bracket, so the length is huge and substr takes all that is left, "tower".
    const std::string name = first.substr(1, first.find(']') - 1);
    // emplace keeps the earlier entry and reports false for a name that is taken.
    if (!arrangements.emplace(name, Build(*heading, {heading + 1, next})).second) {
      throw heading->Fault("there is another arrangement of this name");
    }
    heading = next;
  }
  return arrangements;
}

}  // namespace levels
