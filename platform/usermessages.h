#pragma once
// What went wrong, as the engine and the project tell it: they return these
// messages instead of showing them, and the caller that faces the user (a
// window, a tool, a dialog model) shows them through the user-interface seam
// (ShowMessages) at the moment it chooses.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/uiseam.h"

// One message: a string of the string table with the arguments that fill
// its %1, %2, ..., or a finished text; and the icon it is shown with.
struct CUserMessage {
  int stringId = 0;
  QStringList arguments;
  // The text itself when stringId is 0.
  QString text;
  IUserInterface::Icon icon = IUserInterface::Exclamation;

  // The text as shown: the string with its arguments filled in.
  QString Text() const;
};

// Messages in the order they arose.
class CUserMessages {
 public:
  using const_iterator = std::vector<CUserMessage>::const_iterator;

  void Add(int stringId, IUserInterface::Icon icon = IUserInterface::Exclamation,
           const QStringList& arguments = QStringList());
  void Add(const QString& text, IUserInterface::Icon icon = IUserInterface::Exclamation);
  void Append(const CUserMessages& other);

  bool IsEmpty() const { return m_messages.empty(); }
  size_t Size() const { return m_messages.size(); }
  const CUserMessage& operator[](size_t i) const { return m_messages[i]; }
  const_iterator begin() const { return m_messages.begin(); }
  const_iterator end() const { return m_messages.end(); }
  // The texts as shown, in order.
  QStringList Texts() const;

 private:
  std::vector<CUserMessage> m_messages;
};

// Shows each of `messages` in order through the user-interface seam, with an
// Ok button and the message's icon.
void ShowMessages(const CUserMessages& messages);

// Faults that arise deep below any window and at any moment, where no caller
// could be handed them (the database layer, the profile, the per-user data
// folder, the command router), are reported here. The program installs the
// handler that shows them when it starts; tests install one that records.
// Without a handler the texts go to the log.
using UserMessageHandler = std::function<void(const CUserMessages& messages)>;
// Installs `handler` (empty: none) and returns the one it replaces.
UserMessageHandler SetUserMessageHandler(UserMessageHandler handler);
void ReportUserMessages(const CUserMessages& messages);
void ReportUserMessage(const QString& text, IUserInterface::Icon icon);

// Installs a handler for the lifetime of a scope and restores the previous one.
class CScopedUserMessageHandler {
 public:
  explicit CScopedUserMessageHandler(UserMessageHandler handler)
      : m_previous(SetUserMessageHandler(std::move(handler))) {}
  ~CScopedUserMessageHandler() { SetUserMessageHandler(std::move(m_previous)); }
  CScopedUserMessageHandler(const CScopedUserMessageHandler&) = delete;
  CScopedUserMessageHandler& operator=(const CScopedUserMessageHandler&) = delete;

 private:
  UserMessageHandler m_previous;
};

// Test double: records what is reported for the lifetime of a scope.
class CScopedUserMessageRecorder {
 public:
  CScopedUserMessageRecorder()
      : m_handler([this](const CUserMessages& messages) { reported.Append(messages); }) {}

  CUserMessages reported;

 private:
  CScopedUserMessageHandler m_handler;
};
