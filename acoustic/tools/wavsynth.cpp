#include "acoustic/tools/wavsynth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace wavsynth {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr uint32_t kMusicSeed = 0x51A7E5u;
constexpr uint32_t kSpeechSeed = 0x5BEEC4u;

std::size_t Samples(double seconds) { return std::size_t(std::lround(seconds * kSampleRate)); }

// Adds `part` into `out` from sample `at`, growing `out` when needed.
void MixAt(std::vector<double>& out, const std::vector<double>& part, std::size_t at) {
  if (out.size() < at + part.size()) out.resize(at + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) out[at + i] += part[i];
}

// One plucked string (Karplus-Strong): a delay line of one period filled
// with noise, fed back through a two-point average that damps it.
std::vector<double> Pluck(double frequency, double seconds, CNoise& noise) {
  const std::size_t period = std::max<std::size_t>(2, Samples(1.0 / frequency));
  std::vector<double> line(period);
  for (double& v : line) v = noise.Next();
  std::vector<double> out(Samples(seconds));
  const std::size_t release = Samples(0.03);
  std::size_t pos = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double current = line[pos];
    const double next = line[(pos + 1) % period];
    line[pos] = 0.996 * 0.5 * (current + next);
    pos = (pos + 1) % period;
    double gain = 1.0;
    if (n + release > out.size()) gain = double(out.size() - n) / double(release);
    out[n] = current * gain;
  }
  return out;
}

// A two-pole resonator with unity gain at 0 Hz (the cascade formant
// synthesiser's building block).
class CResonator {
 public:
  CResonator(double frequency, double bandwidth) {
    const double r = std::exp(-kPi * bandwidth / kSampleRate);
    m_c = -r * r;
    m_b = 2.0 * r * std::cos(2.0 * kPi * frequency / kSampleRate);
    m_a = 1.0 - m_b - m_c;
  }
  double Step(double x) {
    const double y = m_a * x + m_b * m_y1 + m_c * m_y2;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

 private:
  double m_a = 0.0, m_b = 0.0, m_c = 0.0;
  double m_y1 = 0.0, m_y2 = 0.0;
};

struct Vowel {
  double f1, f2, f3;
};

struct Syllable {
  char consonant;  // 0 none, 'p' a burst, 's' a hiss, 'm' a nasal hum
  Vowel vowel;
};

// One syllable: an optional consonant, then a voiced vowel at pitch f0
// (impulse train, glottal low-pass, three formants in cascade, lip radiation).
std::vector<double> Speak(const Syllable& s, double f0Start, double f0End, CNoise& noise) {
  std::vector<double> out;
  if (s.consonant == 'p') {
    out.resize(Samples(0.02));
    for (std::size_t n = 0; n < out.size(); ++n)
      out[n] = 0.5 * noise.Next() * std::exp(-double(n) / Samples(0.004));
  } else if (s.consonant == 's') {
    out.resize(Samples(0.09));
    double previous = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
      const double x = noise.Next();
      const double envelope = std::sin(kPi * double(n) / double(out.size()));
      out[n] = 0.25 * (x - previous) * envelope;  // a difference keeps the high hiss
      previous = x;
    }
  }
  const bool nasal = s.consonant == 'm';
  const std::size_t length = Samples(nasal ? 0.24 : 0.18);
  const std::size_t nasalEnd = nasal ? Samples(0.06) : 0;
  const std::size_t attack = Samples(0.015), release = Samples(0.04);
  CResonator glottis(0.0, 100.0);
  CResonator f1(s.vowel.f1, 60.0), f2(s.vowel.f2, 90.0), f3(s.vowel.f3, 150.0);
  CResonator nose(250.0, 100.0);
  double phase = 0.0, radiated = 0.0;
  std::vector<double> voiced(length);
  for (std::size_t n = 0; n < length; ++n) {
    const double f0 = f0Start + (f0End - f0Start) * double(n) / double(length);
    phase += f0 / kSampleRate;
    double pulse = 0.0;
    if (phase >= 1.0) {
      phase -= 1.0;
      pulse = 1.0;
    }
    const double source = glottis.Step(pulse);
    const double shaped = n < nasalEnd ? nose.Step(source) : f3.Step(f2.Step(f1.Step(source)));
    const double y = shaped - radiated;
    radiated = shaped;
    double gain = 1.0;
    if (n < attack) gain = double(n) / double(attack);
    if (n + release > length) gain = std::min(gain, double(length - n) / double(release));
    voiced[n] = y * gain;
  }
  // The voiced part is much weaker than the noise: bring it to a peak of 1.
  double peak = 0.0;
  for (double v : voiced) peak = std::max(peak, std::abs(v));
  if (peak > 0.0)
    for (double& v : voiced) v /= peak;
  MixAt(out, voiced, out.size());
  return out;
}

// A feedback delay network of eight lines mixed by a Householder matrix
// (lossless), each line damped so that every echo falls by 60 dB in rt60
// seconds whatever path it took. The echoes grow dense quickly, so speech
// decays smoothly instead of repeating.
class CDelayNetwork {
 public:
  static constexpr std::size_t kLines = 8;
  explicit CDelayNetwork(double rt60) {
    const std::size_t delays[kLines] = {601, 683, 757, 839, 929, 1009, 1103, 1201};
    for (std::size_t i = 0; i < kLines; ++i) {
      m_lines[i].assign(delays[i], 0.0);
      m_gains[i] = std::pow(10.0, -3.0 * double(delays[i]) / (rt60 * kSampleRate));
    }
  }
  double Step(double x) {
    double out[kLines];
    double sum = 0.0, mix = 0.0;
    for (std::size_t i = 0; i < kLines; ++i) {
      // Damped as it leaves the line: a sound that went in n samples ago
      // comes out n samples' decay weaker, on its first pass as on the others.
      out[i] = m_gains[i] * m_lines[i][m_pos[i]];
      mix += (i % 2 ? -out[i] : out[i]);
      sum += out[i];
    }
    const double reflect = 2.0 * sum / double(kLines);
    for (std::size_t i = 0; i < kLines; ++i) {
      m_lines[i][m_pos[i]] = out[i] - reflect + (i % 3 ? x : -x);
      m_pos[i] = (m_pos[i] + 1) % m_lines[i].size();
    }
    return mix / double(kLines);
  }

 private:
  std::vector<double> m_lines[kLines];
  double m_gains[kLines] = {};
  std::size_t m_pos[kLines] = {};
};

class CAllPass {
 public:
  CAllPass(std::size_t delay, double gain) : m_in(delay, 0.0), m_out(delay, 0.0), m_gain(gain) {}
  double Step(double x) {
    const double y = -m_gain * x + m_in[m_pos] + m_gain * m_out[m_pos];
    m_in[m_pos] = x;
    m_out[m_pos] = y;
    m_pos = (m_pos + 1) % m_in.size();
    return y;
  }

 private:
  std::vector<double> m_in, m_out;
  double m_gain;
  std::size_t m_pos = 0;
};

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, uint16_t(v & 0xFFFF));
  Put16(out, uint16_t(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

double CNoise::Next() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  return double(m_state) / 2147483648.0 - 1.0;
}

std::vector<double> PluckedPhrase(uint32_t seed) {
  CNoise noise(seed);
  // An arpeggio up and down in A minor, over a low A, with a long last note.
  const double notes[] = {220.00, 261.63, 329.63, 392.00, 440.00, 392.00, 329.63, 261.63, 220.00};
  const double step = 0.22;
  std::vector<double> out;
  MixAt(out, Pluck(110.0, 1.6, noise), 0);
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    const bool last = i + 1 == std::size(notes);
    MixAt(out, Pluck(notes[i], last ? 0.5 : 0.4, noise), Samples(step * double(i)));
  }
  return out;
}

std::vector<double> SpokenPhrase(uint32_t seed) {
  CNoise noise(seed);
  const Vowel a{730, 1090, 2440}, e{530, 1840, 2480}, i{270, 2290, 3010}, o{570, 840, 2410},
      u{300, 870, 2240};
  const Syllable phrase[] = {{'p', a}, {0, e},   {'m', o}, {'s', i},
                             {'p', u}, {'m', a}, {'s', e}, {0, o}};
  const double gap = 0.06;
  std::vector<double> out;
  const std::size_t count = std::size(phrase);
  for (std::size_t k = 0; k < count; ++k) {
    // The pitch falls over the phrase and rises a little within each syllable.
    const double f0 = 140.0 - 35.0 * double(k) / double(count - 1);
    const std::vector<double> syllable = Speak(phrase[k], f0, f0 + 8.0, noise);
    MixAt(out, syllable, out.size() + (k == 0 ? 0 : Samples(gap)));
  }
  return out;
}

std::vector<double> Reverberate(const std::vector<double>& dry, double rt60, double direct) {
  CDelayNetwork network(rt60);
  CAllPass diffusers[] = {CAllPass(113, 0.5), CAllPass(37, 0.5)};
  std::vector<double> out(dry.size() + Samples(rt60 + kTailMargin), 0.0);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double x = n < dry.size() ? dry[n] : 0.0;
    double wet = network.Step(x);
    for (CAllPass& ap : diffusers) wet = ap.Step(wet);
    out[n] = direct * x + wet;
  }
  return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<double>& samples, double peak) {
  double loudest = 0.0;
  for (double v : samples) loudest = std::max(loudest, std::abs(v));
  const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (double v : samples) {
    const long s = std::clamp(std::lround(v * scale), -32768L, 32767L);
    Put16(out, uint16_t(int16_t(s)));
  }
  return out;
}

const std::vector<DemoFile>& DemoFiles() {
  static const std::vector<DemoFile> files = {
      {"rt05s.wav", 0.5}, {"rt10s.wav", 1.0}, {"rt15s.wav", 1.5}, {"rt20s.wav", 2.0},
      {"rt25s.wav", 2.5}, {"rt30s.wav", 3.0}, {"rt50s.wav", 5.0}};
  return files;
}

std::vector<double> Demo(bool speech, double rt60) {
  return Reverberate(speech ? SpokenPhrase(kSpeechSeed) : PluckedPhrase(kMusicSeed), rt60);
}

bool WriteDemoFiles(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  for (const bool speech : {false, true}) {
    const fs::path dir = fs::path(folder) / "ENG" / (speech ? "SPEECH" : "MUSIC");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
      error = "cannot create " + dir.string() + ": " + ec.message();
      return false;
    }
    for (const DemoFile& f : DemoFiles()) {
      const std::vector<uint8_t> bytes = EncodeWav(Demo(speech, f.rt60));
      const fs::path target = dir / f.name;
      fs::path temp = target;
      temp += ".tmp";
      {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) {
          error = "cannot write " + temp.string();
          return false;
        }
      }
      fs::rename(temp, target, ec);
      if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
      }
    }
  }
  return true;
}

}  // namespace wavsynth
