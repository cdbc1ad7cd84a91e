// Reads any bytes as the profile, then reads and writes values in it.
#include "platform/profile.h"

#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::Start(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.ini"));
  CProfile profile(path);
  // Every look-up below costs up to the size of the file: a fixed number of
  // them per section keeps the work linear in the input, as the reader is.
  constexpr int kLookUps = 8;
  int nested = 0;
  for (const QString& section : profile.ChildGroups(QString())) {
    const QStringList keys = profile.Keys(section);
    for (qsizetype k = 0; k < keys.size() && k < kLookUps; ++k) {
      profile.GetString(section, keys[k]);
      profile.ReadInt(section, keys[k]);
    }
    if (nested++ < kLookUps) profile.ChildGroups(section);
  }
  profile.GetString(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("UNITS"));
  // Every save goes to the disk: a sixteenth of the inputs is written back.
  if (size % 16 == 0 && profile.WriteString(QStringLiteral("GENERAL_OPTIONS"),
                                            QStringLiteral("UNITS"), QStringLiteral(" 1\n\"x\""))) {
    CProfile again(path);
    again.GetString(QStringLiteral("GENERAL_OPTIONS"), QStringLiteral("UNITS"));
  }
  return 0;
}
