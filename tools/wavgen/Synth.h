// Building blocks for short cue sounds: notes with harmonics and envelopes, mixed into one buffer.
#pragma once

#include <vector>

namespace orbalo {

struct TNote {
  double Start;          // seconds from the beginning of the cue
  double Length;         // seconds until the release begins
  double Release;        // seconds of the fade to silence after Length
  double Frequency;      // Hz at the start
  double EndFrequency;   // Hz at the end of Length: a glide when it differs from Frequency
  double Amplitude;
  double Attack;         // seconds of the rise from silence
  double Decay;          // time constant of the exponential fade in seconds; 0 holds the level
  std::vector<double> Harmonics;  // level of partial 1, 2, 3, ...; the higher ones fade sooner
  double VibratoDepth = 0.0;      // share of the frequency, reached gradually
};

class TCueSound {
 public:
  TCueSound(int sampleRate, double seconds);

  void Add(const TNote& note);

  // Scaled so that the loudest sample reaches peak, with a short fade at both ends so that neither clicks.
  std::vector<double> Finish(double peak) const;

  int SampleRate() const { return SampleRate_; }

 private:
  int SampleRate_;
  std::vector<double> Mix_;
};

}  // namespace orbalo
