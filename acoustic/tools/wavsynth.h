#pragma once
// Synthesis of the reverberation demonstration sounds: a short phrase of
// plucked-string notes (music) or of formant-synthesised syllables (speech),
// passed through a reverb whose sound decays by 60 dB in a chosen time.
// Everything is deterministic: the same call gives the same samples on every
// machine (our own noise generator, no library distributions).

#include <cstdint>
#include <string>
#include <vector>

namespace wavsynth {

constexpr int kSampleRate = 22050;
// Level of the direct sound beside the reverberated one.
constexpr double kDirect = 0.35;
// Silence kept after the decay has reached -60 dB, in seconds.
constexpr double kTailMargin = 0.1;

// xorshift32 noise in [-1, 1).
class CNoise {
 public:
  explicit CNoise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
  double Next();

 private:
  uint32_t m_state;
};

// Dry phrases, about two seconds long.
std::vector<double> PluckedPhrase(uint32_t seed);
std::vector<double> SpokenPhrase(uint32_t seed);

// `dry` with its reverberation: a feedback delay network whose echoes fall by
// 60 dB in `rt60` seconds, then two short all-pass diffusers; `direct` of the
// dry sound is mixed in. The result is rt60 + kTailMargin seconds longer.
std::vector<double> Reverberate(const std::vector<double>& dry, double rt60,
                                double direct = kDirect);

// A mono 16-bit PCM WAV file of `samples` at kSampleRate, scaled so that the
// loudest sample sits at `peak` of full scale.
std::vector<uint8_t> EncodeWav(const std::vector<double>& samples, double peak = 0.8);

struct DemoFile {
  const char* name;
  double rt60;  // seconds
};
// "rt05s.wav" (0.5 s) ... "rt50s.wav" (5.0 s).
const std::vector<DemoFile>& DemoFiles();

// The reverberated phrase of one demonstration file.
std::vector<double> Demo(bool speech, double rt60);

// Writes every demonstration file under `folder`/ENG/MUSIC and
// `folder`/ENG/SPEECH (folders created; each file written to a temporary
// name and renamed). False with `error` set on failure.
bool WriteDemoFiles(const std::string& folder, std::string& error);

}  // namespace wavsynth
