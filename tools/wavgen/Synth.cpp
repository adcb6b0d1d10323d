// Additive synthesis: each partial is a sine on a shared phase, shaped by raised-cosine edges and a decay.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbalo {

namespace {

// A raised-cosine step from 0 to 1 over the given length; smoother to the ear than a straight ramp.
double Rise(double t, double length) {
  // A non-positive length is an instant step. For a length of 0.01, t = 0.005 gives 0.5 - 0.5
  // cos(pi/2) = 0.5.
  if (length <= 0.0 || t >= length) return 1.0;
  if (t <= 0.0) return 0.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Vibrato cycles per second. EdgeFade is the fade-in length in seconds that Finish applies; its
// fade-out is twice as long.
constexpr double VibratoRate = 5.5;
constexpr double EdgeFade = 0.004;

}  // namespace

// The buffer holds seconds * sampleRate samples, rounded; 0.14 s at 44100 Hz gives 6174 zeros.
TCueSound::TCueSound(int sampleRate, double seconds)
    : SampleRate_(sampleRate), Mix_(static_cast<std::size_t>(std::lround(sampleRate * seconds)), 0.0) {}

void TCueSound::Add(const TNote& note) {
  const double dt = 1.0 / SampleRate_;
  const auto first = static_cast<std::size_t>(std::lround(note.Start * SampleRate_));
  const auto count = static_cast<std::size_t>(std::lround((note.Length + note.Release) * SampleRate_));
  double phase = 0.0;
  // Samples past the end of the buffer are dropped, so a note that outlasts the cue is cut off.
  for (std::size_t i = 0; i < count && first + i < Mix_.size(); ++i) {
    const double t = static_cast<double>(i) * dt;
    // This runs from 0 to 1 across Length and holds at 1 during the release, so a glide reaches
    // EndFrequency and stays there.
    const double along = std::min(1.0, t / note.Length);
    // The vibrato depth fades in over the first half of Length.
    const double vibrato = 1.0 + note.VibratoDepth * Rise(t, note.Length / 2) *
                                     std::sin(2.0 * std::numbers::pi * VibratoRate * t);
    const double frequency = (note.Frequency + (note.EndFrequency - note.Frequency) * along) * vibrato;
    const double release = t > note.Length ? 1.0 - Rise(t - note.Length, note.Release) : 1.0;
    const double envelope = note.Amplitude * Rise(t, note.Attack) * release;

    double value = 0.0;
    for (std::size_t k = 0; k < note.Harmonics.size(); ++k) {
      const double partial = static_cast<double>(k + 1);
      // Partial k+1 runs at k+1 times the phase, and its decay time shrinks with the square root
      // of that number, so partial 4 fades twice as fast as partial 1.
      const double fade = note.Decay > 0.0 ? std::exp(-t * std::sqrt(partial) / note.Decay) : 1.0;
      value += note.Harmonics[k] * fade * std::sin(partial * phase);
    }
    Mix_[first + i] += envelope * value;
    // The phase is summed sample by sample rather than computed as frequency * t, so glides and
    // vibrato change the pitch without jumps in the wave.
    phase += 2.0 * std::numbers::pi * frequency * dt;
  }
}

std::vector<double> TCueSound::Finish(double peak) const {
  double loudest = 0.0;
  for (const double sample : Mix_) loudest = std::max(loudest, std::abs(sample));
  std::vector<double> out(Mix_.size(), 0.0);
  // A silent mix has nothing to scale by and is returned as zeros.
  if (loudest == 0.0) return out;

  const double length = static_cast<double>(Mix_.size()) / SampleRate_;
  for (std::size_t i = 0; i < Mix_.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate_;
    // The last sample lands exactly on silence.
    const double toEnd = length - static_cast<double>(i + 1) / SampleRate_;
    // The fade-in lasts EdgeFade and the fade-out twice that. For the last sample, toEnd is length
    // - N/rate = 0, so Rise returns 0.
    out[i] = Mix_[i] / loudest * peak * Rise(t, EdgeFade) * Rise(toEnd, EdgeFade * 2);
  }
  return out;
}

}  // namespace orbalo
