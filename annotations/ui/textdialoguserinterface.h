/*
 * Only AskText changes behaviour. Every other call is forwarded unchanged to the wrapped
 * interface, so messages, progress and file choices look as they would without the wrapper. The
 * wrapper keeps only a reference to the inner interface and does not own it, so that interface
 * must outlive the wrapper.
 */
#pragma once
// A user-interface seam that answers text questions with the text dialog and
// hands everything else to another implementation (the program's own).

#include "platform/uiseam.h"

class CTextDialogUserInterface : public IUserInterface {
 public:
  explicit CTextDialogUserInterface(IUserInterface& inner) : m_inner(inner) {}

  Answer MessageBox(const QString& text, Buttons buttons, Icon icon,
                    const QString& caption) override {
    return m_inner.MessageBox(text, buttons, icon, caption);
  }
  void BeginProgress(const QString& text, int maximum) override {
    m_inner.BeginProgress(text, maximum);
  }
  void StepProgress(int steps) override { m_inner.StepProgress(steps); }
  void EndProgress() override { m_inner.EndProgress(); }
  QString ChooseOpenFile(const QString& caption, const QString& folder,
                         const QString& filter) override {
    return m_inner.ChooseOpenFile(caption, folder, filter);
  }
  QString ChooseSaveFile(const QString& caption, const QString& suggested,
                         const QString& filter) override {
    return m_inner.ChooseSaveFile(caption, suggested, filter);
  }
  QString ChooseFolder(const QString& folder) override { return m_inner.ChooseFolder(folder); }
  bool AskText(TextQuestion question, QString& text) override;

 private:
  IUserInterface& m_inner;
};
