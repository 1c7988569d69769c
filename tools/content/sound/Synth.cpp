/*
 * Renders a Score to samples and packs samples into a WAV file. Render mixes in the notes one by
 * one; AddNote sums a note's partials and noise and shapes them by attack and release. Then come
 * the room, the folding of a loop and the scaling to the wanted loudness. That order matters: the
 * room's tail has to be there before a loop is folded, and the level must be measured on the
 * finished mix.
 */
#include "tools/content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Scaled samples stay at or below this, which keeps them within 16 bits in EncodeWav.
constexpr double MAX_PEAK = 0.85;
constexpr double MAX_FREQUENCY = 14000;
constexpr double ROOM_TAIL = 1.2;
/// The pitch is worked out once for this many samples.
constexpr size_t BLOCK = 32;

size_t Samples(double seconds) { return size_t(std::lround(seconds * SAMPLE_RATE)); }

// The bend dies away while the slide grows evenly until Hold and then stays. With a Bend of 12,
// the note starts an octave high and is still 12 / e, about 4.4 semitones, off after BendTime.
double Pitch(const Note& note, size_t sample) {
  const double time = double(sample) / SAMPLE_RATE;
  const double bend = note.Instrument->Bend * std::exp(-time / note.Instrument->BendTime);
  return note.Frequency * std::exp2((bend + note.Slide * std::min(1.0, time / note.Hold)) / 12);
}

double FadePerSample(const Voice::Partial& partial) { return std::exp(-1 / (partial.Decay * SAMPLE_RATE)); }

// Multiplying by a complex step turns and shrinks the phasor at once, so no sine is needed per
// sample. The phase carries over from block to block, so a change of pitch makes no jump in the
// wave.
void AddPartial(const Note& note, const Voice::Partial& partial, std::span<float> wave) {
  // Starts on the real axis, so the first sample, its imaginary part, is 0 and does not click.
  std::complex<double> phasor = partial.Gain;
  // The norm is the squared length, so this stops at an amplitude of about 0.00003.
  for (size_t start = 0; start < wave.size() && std::norm(phasor) > 1e-9; start += BLOCK) {
    const double frequency = Pitch(note, start) * partial.Ratio;
    if (frequency > MAX_FREQUENCY && start == 0) return;
    const std::complex<double> step = std::polar(FadePerSample(partial), TURN * frequency / SAMPLE_RATE);
    for (size_t i = start; i < std::min(start + BLOCK, wave.size()); ++i, phasor *= step)
      wave[i] += float(phasor.imag());
  }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(const Note& note, std::span<float> wave) {
  const Voice& voice = *note.Instrument;
  // The seed depends on the start time alone, so the same recipe gives the same samples in every
  // build.
  std::minstd_rand random(Samples(note.Start) + 1);
  const double fade = FadePerSample(voice.Noise);
  double gain = voice.Noise.Gain, tuning = 0, bandState = 0, lowState = 0;
  for (size_t i = 0; i < wave.size(); ++i, gain *= fade) {
    // The limit on the frequency also keeps tan finite, as it grows without bound towards half the
    // sample rate.
    if (i % BLOCK == 0)
      tuning = std::tan(TURN / 2 * std::min(Pitch(note, i) * voice.Noise.Ratio, MAX_FREQUENCY) / SAMPLE_RATE);
    const double white = 2.0 * double(random()) / std::minstd_rand::max() - 1;
    // Solves the feedback within the sample rather than one sample late, which keeps the filter
    // stable at high frequencies. It needs both old states, so they are updated only afterwards.
    const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + 1 / voice.Resonance));
    bandState = 2 * band - bandState;
    lowState += 2 * tuning * band;
    // A narrower or lower band lets less through; this keeps all of them about as loud as a sine of the same gain.
    wave[i] += float(band * gain / std::sqrt(tuning * voice.Resonance));
  }
}

void AddNote(const Note& note, std::vector<float>& mix) {
  const Voice& voice = *note.Instrument;
  std::vector<float> wave(Samples(note.Hold + voice.Release));
  for (const Voice::Partial& partial : voice.Partials) AddPartial(note, partial, wave);
  if (voice.Noise.Gain > 0) AddNoise(note, wave);
  const size_t start = Samples(note.Start);
  // Notes may overlap and come in any order; the mix only ever grows here.
  mix.resize(std::max(mix.size(), start + wave.size()));
  for (size_t i = 0; i < wave.size(); ++i) {
    const double rise = std::min(1.0, double(i) / (voice.Attack * SAMPLE_RATE));
    // The fall is squared below: with a Release of 0.04 seconds, 1764 samples, the level is a
    // quarter when 882 are left.
    const double fall = std::min(1.0, double(wave.size() - i) / (voice.Release * SAMPLE_RATE));
    mix[start + i] += float(wave[i] * note.Gain * rise * fall * fall);
  }
}

/// A Schroeder reverberator: damped echoes side by side, then two all-pass filters to smear them.
void AddRoom(std::vector<float>& mix, double amount) {
  constexpr float FEEDBACK = 0.78F;
  constexpr float DAMPING = 0.4F;
  mix.resize(mix.size() + Samples(ROOM_TAIL));
  std::vector<float> wet(mix.size());
  // The delays, about 25 to 41 milliseconds, have no common factor, so their echoes seldom
  // coincide.
  for (const size_t delay : {1123, 1283, 1429, 1549, 1693, 1811}) {
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The line is a ring: this slot holds what was written `delay` samples ago, and is read
      // before it is overwritten.
      float& echo = line[i % delay];
      wet[i] += echo / 6;
      // Keeps 0.6 of the echo and 0.4 of the last damped value, so the echo loses treble on each
      // round.
      damped = std::lerp(echo, damped, DAMPING);
      echo = mix[i] + damped * FEEDBACK;
    }
  }
  for (const size_t delay : {557, 223}) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      const float delayed = line[i % delay];
      line[i % delay] = wet[i] + delayed / 2;
      // Takes the slot's new value, not the delayed one; this is what leaves the level of each
      // frequency unchanged.
      wet[i] = delayed - line[i % delay] / 2;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += float(wet[i] * amount);
}

void WrapAround(std::vector<float>& mix, size_t length) {
  // With a length of 4, samples 4 to 9 are added to 0, 1, 2, 3, 0 and 1. The resize below pads a
  // mix that is too short with silence.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void CutSilentTail(std::vector<float>& mix) {
  constexpr float SILENCE = 0.0004F;
  while (mix.size() > 1 && std::abs(mix.back()) < SILENCE) mix.pop_back();
}

}  // namespace

std::vector<float> Render(const Score& score) {
  // One silent sample, so that the search for the peak has something to look at even without
  // notes.
  std::vector<float> mix(1);
  for (const Note& note : score.Notes) AddNote(note, mix);
  if (score.Room > 0) AddRoom(mix, score.Room);
  if (score.Loop > 0) WrapAround(mix, Samples(score.Loop));
  // The lambda only guides the comparison; max returns the sample with its sign, hence the outer
  // abs.
  const double peak = std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
  // Silence has no finite level in decibels, so no gain could be worked out.
  if (peak == 0) return mix;
  // A mix at -24 for a wanted -18 asks for a gain of 10^(6/20), about 2. If its peak is 0.5, the
  // limit is 0.85 / 0.5 = 1.7, and that wins.
  const double gain = std::min(std::pow(10, (score.Loudness - Loudness(mix)) / 20), MAX_PEAK / peak);
  for (float& sample : mix) sample = float(sample * gain);
  // A loop keeps its tail, as its length sets its timing.
  if (score.Loop == 0) CutSilentTail(mix);
  return mix;
}

// Keeps a running sum of squares over the last 4410 samples. A shorter sound is still divided by
// the full window, so it measures quieter; pure silence gives minus infinity.
double Loudness(std::span<const float> samples) {
  constexpr size_t WINDOW = SAMPLE_RATE / 10;
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += double(samples[i]) * samples[i];
    if (i >= WINDOW) energy -= double(samples[i - WINDOW]) * samples[i - WINDOW];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / WINDOW);
}

std::string EncodeWav(std::span<const float> samples) {
  constexpr int PCM = 1, CHANNELS = 1, SAMPLE_BYTES = 2, FORMAT_BYTES = 16, HEADER_BYTES = 36;
  std::string bytes;
  // Writes the lowest byte first, as WAV requires.
  const auto put = [&](int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
  };
  bytes += "RIFF";
  // Counts all that follows this field: 100 samples give 36 + 200 = 236.
  put(HEADER_BYTES + std::ssize(samples) * SAMPLE_BYTES, 4);
  bytes += "WAVEfmt ";
  put(FORMAT_BYTES, 4);
  put(PCM, 2);
  put(CHANNELS, 2);
  put(SAMPLE_RATE, 4);
  put(int64_t{SAMPLE_RATE} * SAMPLE_BYTES, 4);
  put(SAMPLE_BYTES, 2);
  put(int64_t{SAMPLE_BYTES} * 8, 2);
  bytes += "data";
  put(std::ssize(samples) * SAMPLE_BYTES, 4);
  // Samples must lie between -1 and 1, or the upper bits are lost. 0.5 becomes 16384, written as
  // the bytes 00 40 in hexadecimal.
  for (const float sample : samples) put(std::lround(sample * INT16_MAX), SAMPLE_BYTES);
  return bytes;
}

}  // namespace content
