/*
 * Collects key presses and typed text between frames and shows them as the strokes of one frame.
 * Composition text, caret and clipboard bypass that queue and change at once. The clipboard goes
 * through the installed functions, or stays within the program when there are none.
 */
#include "engine/input/Keyboard.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct KeyboardState {
  std::vector<KeyStroke> Waiting;
  std::vector<KeyStroke> Strokes;
  std::string Composition;
  std::optional<glm::vec2> Caret;
  std::string OwnClipboard;
  std::function<std::string()> ReadClipboard;
  std::function<void(const std::string&)> WriteClipboard;
};

KeyboardState state;

}  // namespace

std::span<const KeyStroke> Keyboard::Strokes() { return state.Strokes; }

const std::string& Keyboard::Composition() { return state.Composition; }

std::optional<glm::vec2> Keyboard::Caret() { return state.Caret; }

void Keyboard::SetCaret(std::optional<glm::vec2> position) {
  state.Caret = position;
  // Without a caret there is no place for unfinished text, so it goes too.
  if (!position) state.Composition.clear();
}

std::string Keyboard::Clipboard() { return state.ReadClipboard ? state.ReadClipboard() : state.OwnClipboard; }

void Keyboard::SetClipboard(std::string text) {
  // The writer must run before the text is moved from.
  if (state.WriteClipboard) state.WriteClipboard(text);
  state.OwnClipboard = std::move(text);
}

void Keyboard::UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
  state.ReadClipboard = std::move(read);
  state.WriteClipboard = std::move(write);
}

void Keyboard::Press(Key key, bool shift, bool control) { state.Waiting.push_back({key, shift, control}); }

void Keyboard::Type(std::string text) {
  // The typed text takes the place of what was being composed.
  state.Composition.clear();
  state.Waiting.push_back({.Text = std::move(text)});
}

void Keyboard::Compose(std::string text) { state.Composition = std::move(text); }

void Keyboard::BeginFrame() {
  // Clearing first matters: the swap would otherwise put the old strokes back in the queue.
  state.Strokes.clear();
  state.Strokes.swap(state.Waiting);
}

void Keyboard::Reset() {
  // The clipboard text and its functions survive a reset.
  state.Waiting.clear();
  state.Strokes.clear();
  SetCaret(std::nullopt);
}

}  // namespace engine
