/*
 * Reads sound recipes from YAML and writes each one as a WAV file. BuildSounds gathers the voices
 * and recipes of all files, turns the recipes into scores whose notes point at those voices, and
 * then renders the scores. The readers share ReadNumber, which stores a setting in the variable
 * listed under its name. Bad input throws an Error that gives its place in the source.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/content/Error.h"
#include "tools/content/Parallel.h"
#include "tools/content/Steps.h"
#include "tools/content/Yaml.h"
#include "tools/content/sound/Synth.h"

namespace content {
namespace {

using Voices = std::map<std::string, Voice>;
using NumberFields = std::map<std::string, double*>;

// Settings that are left out keep the defaults of the variables behind the pointers. A key missing
// from the table is an error, so a misspelt name does not pass unnoticed.
void ReadNumber(const Yaml& entry, const NumberFields& fields) {
  const auto field = fields.find(entry.Key);
  if (field == fields.end()) throw Error(entry.Source(), "unknown setting '{}'", entry.Key);
  *field->second = entry.Number();
}

// The numbers count by position: [2, 0.5, 0.3] is a partial at twice the note's frequency with
// gain 0.5 and a decay of 0.3 seconds.
Voice::Partial ReadPartial(const Yaml& text) {
  const std::vector<Yaml> items = text.Items();
  if (items.size() != 3) throw Error(text.Source(), "expected [ratio, gain, decay]");
  return {items[0].Number(), items[1].Number(), items[2].Number()};
}

Voice ReadVoice(const Yaml& text) {
  Voice voice;
  for (const Yaml& entry : text.Entries()) {
    if (entry.Key == "partials") {
      for (const Yaml& item : entry.Items()) voice.Partials.push_back(ReadPartial(item));
    } else if (entry.Key == "noise") {
      voice.Noise = ReadPartial(entry);
    } else {
      ReadNumber(entry, {{"resonance", &voice.Resonance},
                         {"attack", &voice.Attack},
                         {"release", &voice.Release},
                         {"bend", &voice.Bend},
                         {"bendTime", &voice.BendTime}});
    }
  }
  return voice;
}

/// Semitones above A4 of a note such as "C5" or "F#4".
int Semitones(const std::string& name, const std::string& source) {
  // A letter's position is its distance from C in semitones; the spaces keep the places of the
  // sharps.
  constexpr std::string_view OCTAVE = "C D EF G A B";
  // For an empty name, name[0] is the null character, which is not found here and so ends in the
  // error below.
  const size_t degree = OCTAVE.find(name[0]);
  const bool sharp = name.size() == 3 && name[1] == '#';
  if (degree == OCTAVE.npos || name.size() != (sharp ? 3 : 2) || name.back() < '0' || name.back() > '9') {
    throw Error(source, "'{}' is not a note", name);
  }
  // "F#4" gives 5 + 1 - 9 + 0 = -3, and "C5" gives 0 + 0 - 9 + 12 = 3.
  return int(degree) + sharp - int(OCTAVE.find('A')) + 12 * (name.back() - '4');
}

/// A run of notes in one voice.
struct Line {
  // Points into the map of voices, which has to outlive the line and the notes made from it.
  const Voice* Instrument = nullptr;
  std::vector<std::string> Steps;
  // At, Step and Hold are in seconds, Slide and Transpose in semitones. A Hold of 0 lets the notes
  // ring until they have faded.
  double At = 0, Step = 0.08, Hold = 0, Gain = 1, Fade = 1, Slide = 0, Transpose = 0, Repeat = 1;
};

Line ReadLine(const Yaml& text, const Voices& voices) {
  Line line;
  for (const Yaml& entry : text.Entries()) {
    if (entry.Key == "voice") {
      if (!voices.contains(entry.Text())) throw Error(entry.Source(), "unknown voice '{}'", entry.Text());
      line.Instrument = &voices.at(entry.Text());
    } else if (entry.Key == "notes") {
      std::istringstream words(entry.Text());
      for (std::string word; words >> word;) {
        // A lone "|" takes no time, so it can mark off bars.
        if (word != "|") line.Steps.push_back(word);
      }
    } else {
      ReadNumber(entry, {{"at", &line.At},
                         {"step", &line.Step},
                         {"hold", &line.Hold},
                         {"gain", &line.Gain},
                         {"fade", &line.Fade},
                         {"slide", &line.Slide},
                         {"transpose", &line.Transpose},
                         {"repeat", &line.Repeat}});
    }
  }
  if (!line.Instrument || line.Steps.empty()) throw Error(text.Source(), "a line needs a voice and notes");
  // Step must be above 0, while a Hold of 0 is allowed because AddLine gives it a meaning.
  if (line.At < 0 || line.Step <= 0 || line.Hold < 0) throw Error(text.Source(), "a time cannot be negative");
  return line;
}

/// The seconds after which a voice that is never released can no longer be heard.
double RingTime(const Voice& voice) {
  // After six decays a partial is down to e^-6 of its gain, about a quarter of a percent.
  constexpr double DECAYS = 6;
  double longest = voice.Noise.Gain > 0 ? voice.Noise.Decay : 0;
  for (const Voice::Partial& partial : voice.Partials) longest = std::max(longest, partial.Decay);
  return longest * DECAYS;
}

void AddLine(const Line& line, const std::string& source, Score& score) {
  constexpr double A4 = 440;
  const double hold = line.Hold > 0 ? line.Hold : RingTime(*line.Instrument);
  // The count runs on through the repeats, and so do time and fade: with four steps, i = 5 plays
  // the second step again, at At + 5 * Step and with Gain * Fade^5. A fraction in Repeat is
  // dropped.
  for (size_t i = 0; i < line.Steps.size() * size_t(line.Repeat); ++i) {
    std::istringstream chord(line.Steps[i % line.Steps.size()]);
    // "C4+E4+G4" becomes three notes with the same start. A "." adds no note but still uses up its
    // step, which makes it a rest.
    for (std::string name; std::getline(chord, name, '+') && name != ".";) {
      // Twelve semitones double the frequency; "C5" without transposing is 440 * 2^(3/12), about
      // 523 Hz.
      const double frequency = A4 * std::exp2((Semitones(name, source) + line.Transpose) / 12);
      score.Notes.push_back({line.Instrument, frequency, line.At + double(i) * line.Step, hold,
                             line.Gain * std::pow(line.Fade, i), line.Slide});
    }
  }
}

Score ReadScore(const Yaml& recipe, const Voices& voices) {
  Score score;
  double transpose = 0;
  for (const Yaml& entry : recipe.Entries()) {
    if (entry.Key == "play") {
      for (const Yaml& line : entry.Items()) AddLine(ReadLine(line, voices), line.Source(), score);
    } else {
      ReadNumber(
          entry,
          {{"loudness", &score.Loudness}, {"room", &score.Room}, {"loop", &score.Loop}, {"transpose", &transpose}});
    }
  }
  if (score.Notes.empty()) throw Error(recipe.Source(), "'{}' plays nothing", recipe.Key);
  // Waits until all entries are read, since the recipe may give "transpose" after "play". It comes
  // on top of each line's own Transpose.
  for (Note& note : score.Notes) note.Frequency *= std::exp2(transpose / 12);
  return score;
}

}  // namespace

void BuildSounds(const Folders& folders) {
  Voices voices;
  std::vector<Yaml> recipes;
  std::map<std::string, std::string> sources;
  for (const fs::path& file : ListFiles(folders.Source / "sounds", ".yaml")) {
    for (const Yaml& entry : Yaml::Load(folders, file).Entries()) {
      if (entry.Key == "voices") {
        for (const Yaml& voice : entry.Entries()) {
          // Voices share one set of names across all files, so a second voice of the same name is
          // refused wherever it stands.
          if (!voices.emplace(voice.Key, ReadVoice(voice)).second)
            throw Error(voice.Source(), "'{}' is given twice", voice.Key);
        }
        continue;
      }
      CheckAssetKey(entry.Key, entry.Source());
      // Remembers where each key was first given, so that the error for a duplicate can name both
      // places.
      const auto [first, added] = sources.emplace(entry.Key, entry.Source());
      if (!added) throw Error(entry.Source(), "'{}' is already given at {}", entry.Key, first->second);
      recipes.push_back(entry);
    }
  }
  // Recipes are read only now, when every file is loaded, so they can use voices from files that
  // come later in the list.
  std::vector<Score> scores;
  scores.reserve(recipes.size());
  for (const Yaml& recipe : recipes) scores.push_back(ReadScore(recipe, voices));
  OutputFolder output(folders.Output / "sounds");
  // Score i belongs to recipe i, as both lists are in the same order. The scores still point into
  // the voices here, which therefore must not go away before the rendering is done.
  ParallelFor(scores.size(), [&](size_t i) { output.Write(recipes[i].Key + ".wav", EncodeWav(Render(scores[i]))); });
  output.RemoveOthers();
}

}  // namespace content
