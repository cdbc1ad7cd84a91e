#pragma once
// What the one-line text dialog decides: its caption and label by mode, and
// whether a typed text is accepted. The dialog only shows it.
//
// Modes: 0 annotation text, 1 name of a new gallery entry, 2 name of a
// predefined ceiling system about to be saved as a file.

#include <QString>

class CTextDlgModel {
 public:
  enum Mode { kAnnotationText = 0, kGalleryName = 1, kSystemName = 2 };
  static constexpr int kStringSystemName = 18520;
  static constexpr int kMaxNameLength = 200;

  explicit CTextDlgModel(int mode = kAnnotationText, const QString& text = QString())
      : m_mode(mode), m_text(text) {}

  int GetMode() const { return m_mode; }
  const QString& GetText() const { return m_text; }
  QString Caption() const;
  QString Label() const;

  // OK with `typed`: TRUE when the dialog may close, the text taken as typed.
  // An empty text, and in mode 2 a name whose file exists or that would
  // lead out of the predefined-systems folder, gives a message and FALSE.
  bool Confirm(const QString& typed);

  // The file a system name stands for.
  static QString SystemFilePath(const QString& name);
  // A name that can name a file of its folder: not blank, no separators,
  // no "..", no control characters, no leading dot, at most 200 characters.
  static bool IsPlainFileName(const QString& name);

 private:
  int m_mode;
  QString m_text;
};
