#pragma once
// The SMTP settings of the profile section "SMTP Settings" and the sender
// from USER_ADRESS. The password lives in the secret store; a password that
// an earlier version left in the profile is moved there when it is read (and
// stays in the profile while no store can take it).

#include <QString>

struct CEmailSettings {
  static constexpr const char* kPasswordKey = "SMTP Settings/Password";
  // The stored text of "any local address".
  static constexpr const char* kAnyAddress = "ANY_IP_ADDRESS";

  int port = 25;
  QString host;
  int auth = 0;  // 0 none, 1 CRAM-MD5, 2 LOGIN, 3 PLAIN
  QString username;
  QString password;
  int autodial = 0;
  QString boundIp;  // empty or kAnyAddress: any local address
  QString encodingFriendly = QStringLiteral("Unicode (UTF-8)");
  QString charset = QStringLiteral("utf-8");
  int mime = 1;
  int html = 0;
  int priority = 0;       // 0 none, 1 low, 2 normal, 3 high
  QString senderAddress;  // USER_ADRESS EMAIL
  QString senderName;     // USER_ADRESS NAME

  // Reads the profile and the secret store.
  static CEmailSettings Load();
  // Writes every key of "SMTP Settings" but the password, which goes to the
  // secret store; `passwordForRunOnly` tells that no store could keep it
  // beyond this run.
  bool Save(bool* passwordForRunOnly = nullptr) const;
  // The local address to send from; empty for any.
  QString BindAddress() const;
};
