#include "server/HttpRequestReader.h"

#include <QStringDecoder>

HttpRequestReader::Outcome HttpRequestReader::receive(QByteArrayView chunk, bool ended)
{
    if (m_outcome != Outcome::KeepReading)
        return m_outcome;
    // The blank line may straddle two chunks, so the search starts a little before the new bytes.
    const qsizetype searchFrom = qMax<qsizetype>(0, m_bytes.size() - 3);
    m_bytes.append(chunk.data(), chunk.size());
    const bool headerEnded = m_bytes.indexOf("\r\n\r\n", searchFrom) >= 0;
    if (!ended && !headerEnded && m_bytes.size() <= headerLimit)
        return Outcome::KeepReading;
    return finish();
}

HttpRequestReader::Outcome HttpRequestReader::finish()
{
    if (m_bytes.isEmpty()) {
        m_outcome = Outcome::Cancel;
        return m_outcome;
    }
    // A byte-order mark stays in the text: the request is judged on the bytes that were sent.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless
                               | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(m_bytes);
    if (decoder.hasError()) {
        m_outcome = Outcome::Cancel;
        return m_outcome;
    }
    m_text = std::move(text);
    m_outcome = Outcome::Handle;
    return m_outcome;
}
