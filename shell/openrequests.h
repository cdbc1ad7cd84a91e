#pragma once
// Requests of a second start of the program to open files in the first one.
// The second start sends one framed message per file over the per-user local
// socket: a 4-byte big-endian length, then "open <absolute path>" in UTF-8.
// A message of kMaxMessageBytes or more is refused, as is any path that is
// not an existing ".quantora" file given absolutely. While the first start
// is still starting up, accepted requests are queued; Replay opens them once
// start-up has finished, and later requests open at once.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class COpenRequests {
 public:
  static constexpr int kMaxMessageBytes = 520;
  static constexpr const char* kVerb = "open ";

  // The frame of a request to open `absolutePath`.
  static QByteArray Frame(const QString& absolutePath);
  // The path of a message payload; empty (with `error`) when it is refused.
  static QString ParsePayload(const QByteArray& payload, QString* error = nullptr);
  // TRUE for an absolute path of an existing file ending in ".quantora".
  static bool IsProjectPath(const QString& path);

  // Splits the bytes received so far on one connection into payloads.
  // FALSE when a frame announces kMaxMessageBytes or more: the connection
  // is then to be dropped.
  class Decoder {
   public:
    bool Feed(const QByteArray& bytes, QList<QByteArray>* payloads);

   private:
    QByteArray m_buffer;
  };

  using Opener = std::function<bool(const QString& path)>;

  // Opens files at once from now on (after Replay) through `opener`.
  void SetOpener(Opener opener) { m_opener = std::move(opener); }
  // Takes one request: queued while queueing is on, else opened. FALSE
  // when it is refused.
  bool Receive(const QByteArray& payload);
  // Opens the queued requests in arrival order, then empties the queue and
  // switches queueing off. The number of files opened.
  int Replay();
  bool IsQueueing() const { return m_queueing; }
  const QStringList& Queued() const { return m_queue; }

 private:
  bool m_queueing = true;
  QStringList m_queue;
  Opener m_opener;
};
