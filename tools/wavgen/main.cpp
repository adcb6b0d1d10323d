// wavgen: writes the four default cue sounds, source.wav, dest.wav, line.wav and record.wav.
//   wavgen OUTPUT_DIR
#include "Synth.h"
#include "WaveFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace orbalo {
namespace {

constexpr int SampleRate = 44100;
constexpr double Peak = 0.7;

// Equal temperament from A4 = 440 Hz; n counts semitones from A4.
double Pitch(int n) { return 440.0 * std::exp2(n / 12.0); }

constexpr int C5 = 3, E5 = 7, G4 = -2, G5 = 10, C6 = 15, E6 = 19, G6 = 22, C7 = 27, E4 = -5;

// A ball is picked: a short, soft pluck.
std::vector<double> Source() {
  TCueSound cue(SampleRate, 0.14);
  cue.Add({0.0, 0.10, 0.04, Pitch(C6) * 1.02, Pitch(C6), 1.0, 0.002, 0.035, {1.0, 0.35, 0.12, 0.05}});
  return cue.Finish(Peak);
}

// The ball is sent off: a gentle, lower tone that settles downwards.
std::vector<double> Dest() {
  TCueSound cue(SampleRate, 0.24);
  cue.Add({0.0, 0.16, 0.08, Pitch(G4) * 1.06, Pitch(G4), 1.0, 0.006, 0.09, {1.0, 0.25, 0.06}});
  cue.Add({0.0, 0.16, 0.08, Pitch(G4 + 12) * 1.06, Pitch(G4 + 12), 0.15, 0.006, 0.05, {1.0}});
  return cue.Finish(Peak);
}

// A run is removed: a bright chime rising through a major chord.
std::vector<double> Line() {
  TCueSound cue(SampleRate, 0.62);
  const int steps[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.07 * i;
    const double level = i == 3 ? 1.0 : 0.8;
    cue.Add({start, 0.55 - start, 0.06, Pitch(steps[i]), Pitch(steps[i]), level, 0.003, 0.16,
             {1.0, 0.3, 0.1}});
  }
  return cue.Finish(Peak);
}

// A new record: a short fanfare, three quick notes up to a held chord.
std::vector<double> Record() {
  TCueSound cue(SampleRate, 0.80);
  const std::vector<double> brass{1.0, 0.55, 0.4, 0.25, 0.15, 0.08};
  const int lead[] = {G4, C5, E5};
  for (int i = 0; i < 3; ++i) {
    cue.Add({0.1 * i, 0.07, 0.03, Pitch(lead[i]), Pitch(lead[i]), 1.5, 0.012, 0.0, brass});
  }
  for (const int note : {E4, C5, E5, G5}) {
    const double level = note == G5 ? 0.9 : 0.35;
    cue.Add({0.3, 0.34, 0.16, Pitch(note), Pitch(note), level, 0.02, 0.0, brass, note == G5 ? 0.006 : 0.0});
  }
  return cue.Finish(Peak);
}

int Run(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wavgen OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path output(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(output, error);

  struct TFile {
    const char* Name;
    std::vector<double> Samples;
  };
  const TFile files[] = {
      {"source.wav", Source()}, {"dest.wav", Dest()}, {"line.wav", Line()}, {"record.wav", Record()}};
  for (const TFile& file : files) {
    if (!WriteWaveFile(output / file.Name, file.Samples, SampleRate)) {
      std::fprintf(stderr, "wavgen: cannot write %s\n", (output / file.Name).string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace orbalo

int main(int argc, char** argv) { return orbalo::Run(argc, argv); }
