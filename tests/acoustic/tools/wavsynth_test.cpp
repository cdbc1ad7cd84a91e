#include "acoustic/tools/wavsynth.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <vector>

#include "testsupport.h"

namespace {

constexpr int kRate = wavsynth::kSampleRate;

// Energy in dB of consecutive windows of `window` samples from `from` on.
std::vector<double> WindowLevels(const std::vector<double>& s, std::size_t from,
                                 std::size_t window) {
  std::vector<double> levels;
  for (std::size_t at = from; at + window <= s.size(); at += window) {
    double e = 0.0;
    for (std::size_t i = at; i < at + window; ++i) e += s[i] * s[i];
    levels.push_back(10.0 * std::log10(e / double(window) + 1e-30));
  }
  return levels;
}

// Level in dB of the 40 ms from sample `at` on.
double Level(const std::vector<double>& s, std::size_t at) {
  return WindowLevels(s, at, kRate / 25).front();
}

std::vector<double> Pcm16(const QByteArray& data) {
  std::vector<double> s(std::size_t(data.size() / 2));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = qFromLittleEndian<qint16>(data.constData() + 2 * i) / 32768.0;
  return s;
}

}  // namespace

// The reverb alone: an impulse's energy decay curve (backward integration)
// reaches -60 dB within 10 % of the file's time.
TEST(WavSynth, ReverbDecaysBy60DecibelsInItsTime) {
  for (const auto& f : wavsynth::DemoFiles()) {
    const std::vector<double> ir = wavsynth::Reverberate({1.0}, f.rt60, 0.0);
    std::vector<double> edc(ir.size() + 1, 0.0);
    for (std::size_t i = ir.size(); i-- > 0;) edc[i] = edc[i + 1] + ir[i] * ir[i];
    std::size_t crossing = 0;
    while (crossing < ir.size() && 10.0 * std::log10(edc[crossing] / edc[0]) > -60.0) ++crossing;
    EXPECT_NEAR(double(crossing) / kRate, f.rt60, 0.1 * f.rt60) << f.name;
  }
}

// The built files: valid mono 16-bit headers at 22050 Hz, a few seconds long,
// loud at first, and a tail that decays by 60 dB in about the file's time
// (the tonal phrases beat a little, so the level is compared with margin).
TEST(WavSynth, BuiltFilesAreWavesThatDecayInTheirTime) {
  const QString root = QStringLiteral(QUANTORA_BUILD_DIR "/share/quantora/sounds/ENG/");
  for (const char* kind : {"MUSIC", "SPEECH"}) {
    for (const auto& f : wavsynth::DemoFiles()) {
      SCOPED_TRACE(std::string(kind) + "/" + f.name);
      const QByteArray bytes = testsupport::ReadAll(root + kind + '/' + f.name);
      ASSERT_GT(bytes.size(), 44);
      const char* h = bytes.constData();
      EXPECT_EQ(bytes.left(4), "RIFF");
      EXPECT_EQ(qFromLittleEndian<quint32>(h + 4), quint32(bytes.size() - 8));
      EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
      EXPECT_EQ(qFromLittleEndian<quint32>(h + 16), 16u);
      EXPECT_EQ(qFromLittleEndian<quint16>(h + 20), 1);  // PCM
      EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1);  // mono
      EXPECT_EQ(qFromLittleEndian<quint32>(h + 24), quint32(kRate));
      EXPECT_EQ(qFromLittleEndian<quint32>(h + 28), quint32(2 * kRate));
      EXPECT_EQ(qFromLittleEndian<quint16>(h + 32), 2);
      EXPECT_EQ(qFromLittleEndian<quint16>(h + 34), 16);
      EXPECT_EQ(bytes.mid(36, 4), "data");
      ASSERT_EQ(qFromLittleEndian<quint32>(h + 40), quint32(bytes.size() - 44));

      const std::vector<double> s = Pcm16(bytes.mid(44));
      const double seconds = double(s.size()) / kRate;
      EXPECT_GT(seconds, f.rt60 + 1.5);
      EXPECT_LT(seconds, f.rt60 + 3.0);
      // The phrase ends rt60 + margin before the end of the file.
      const std::size_t dryEnd =
          s.size() - std::size_t(std::lround((f.rt60 + wavsynth::kTailMargin) * kRate));
      const std::vector<double> all = WindowLevels(s, 0, kRate / 10);
      const double loudest = *std::max_element(all.begin(), all.end());
      EXPECT_LT(all.back(), loudest - 50.0);
      // The tail falls by 60 dB in the file's time; 6 dB are 10 % of it.
      const std::size_t t60 = std::size_t(std::lround(f.rt60 * kRate));
      EXPECT_NEAR(Level(s, dryEnd + t60) - Level(s, dryEnd), -60.0, 6.0);
    }
  }
}
