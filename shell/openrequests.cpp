/*
 * Frames, checks and queues open-file requests passed between program starts. Frame builds what a
 * sender writes. Decoder splits the received bytes into payloads, ParsePayload validates each
 * path, and Receive either queues it or opens it. Replay drains the queue once and switches to
 * direct opening.
 */
#include "shell/openrequests.h"

#include <QFileInfo>
#include <QtEndian>

QByteArray COpenRequests::Frame(const QString& absolutePath) {
  const QByteArray payload = QByteArray(kVerb) + absolutePath.toUtf8();
  QByteArray frame(4, '\0');
  // The length counts the payload only, not the 4 prefix bytes. For example, "/a.quantora" plus
  // "open " is 16 bytes, giving a 20-byte frame.
  qToBigEndian<quint32>(static_cast<quint32>(payload.size()), frame.data());
  return frame + payload;
}

bool COpenRequests::IsProjectPath(const QString& path) {
  const QFileInfo info(path);
  return info.isAbsolute() && info.isFile() &&
         info.suffix().compare(QLatin1String("quantora"), Qt::CaseInsensitive) == 0;
}

QString COpenRequests::ParsePayload(const QByteArray& payload, QString* error) {
  auto refuse = [error](const char* why) {
    if (error) *error = QString::fromLatin1(why);
    return QString();
  };
  // The limit matches the one Decoder applies to a frame's announced length.
  if (payload.size() >= kMaxMessageBytes) return refuse("message too long");
  if (!payload.startsWith(kVerb)) return refuse("not an open request");
  const QString path = QString::fromUtf8(payload.mid(static_cast<qsizetype>(strlen(kVerb))));
  if (!IsProjectPath(path)) return refuse("not an existing project file");
  // The path is returned in absolute, normalised form rather than as sent.
  return QFileInfo(path).absoluteFilePath();
}

bool COpenRequests::Decoder::Feed(const QByteArray& bytes, QList<QByteArray>* payloads) {
  // Partial frames stay buffered between calls until their bytes arrive.
  m_buffer += bytes;
  while (m_buffer.size() >= 4) {
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData());
    if (length >= static_cast<quint32>(kMaxMessageBytes)) {
      // Payloads already appended in this call remain in `payloads`.
      m_buffer.clear();
      return false;
    }
    if (m_buffer.size() < 4 + static_cast<qsizetype>(length)) break;
    payloads->append(m_buffer.mid(4, length));
    m_buffer.remove(0, 4 + length);
  }
  return true;
}

bool COpenRequests::Receive(const QByteArray& payload) {
  const QString path = ParsePayload(payload);
  if (path.isEmpty()) return false;
  if (m_queueing) {
    m_queue << path;
    return true;
  }
  // Without an opener, every accepted request fails.
  return m_opener ? m_opener(path) : false;
}

int COpenRequests::Replay() {
  // Opening may take requests that arrive meanwhile: they queue behind.
  int opened = 0;
  while (!m_queue.isEmpty()) {
    const QString path = m_queue.takeFirst();
    if (m_opener && m_opener(path)) ++opened;
  }
  // Queueing stops only once the queue is empty, so Receive keeps queueing throughout the replay.
  m_queueing = false;
  return opened;
}
