#pragma once

#include <span>
#include <string>
#include <vector>

namespace content {

inline constexpr int SAMPLE_RATE = 44100;

/// An instrument: a few fading sine waves, and a band of noise around the note's pitch.
struct Voice {
  struct Partial {
    double Ratio = 1;
    double Gain = 1;
    /// Seconds in which it falls to a third.
    double Decay = 0.2;
  };

  std::vector<Partial> Partials;
  Partial Noise = {.Gain = 0};
  /// How narrow the band of noise is: 1 hisses, 10 whistles.
  double Resonance = 1;
  double Attack = 0.003;
  double Release = 0.04;
  /// Semitones by which the note starts off its pitch, and the seconds in which most of that is gone.
  double Bend = 0;
  double BendTime = 0.03;
};

struct Note {
  const Voice* Instrument;
  double Frequency;
  double Start;
  /// Seconds until it is released.
  double Hold;
  double Gain;
  /// Semitones by which it moves while it is held.
  double Slide;
};

/// One sound, ready to be rendered.
struct Score {
  std::vector<Note> Notes;
  /// What `Loudness` measures in the result, unless that would clip.
  double Loudness = -18;
  /// How much of a small room is heard, from 0 to 1.
  double Room = 0;
  /// For a loop, its length in seconds. What rings past the end sounds over the start.
  double Loop = 0;
};

std::vector<float> Render(const Score& score);

/// The level of the loudest tenth of a second, in decibels below full scale.
double Loudness(std::span<const float> samples);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace content
