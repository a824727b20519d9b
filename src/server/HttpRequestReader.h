#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Collects the bytes of one request, chunk by chunk, up to the blank line that ends its header.
// Reading also stops at the end of the stream, on an error, or once more than 65,535 bytes have
// arrived; what arrived by then is the request. No body is ever waited for.
class HttpRequestReader final
{
public:
    // The most bytes taken from the connection at once.
    static constexpr qsizetype chunkSize = 65'536;
    // A header longer than this is handled as it stands.
    static constexpr qsizetype headerLimit = 65'535;

    enum class Outcome {
        KeepReading,
        // requestText() holds the request.
        Handle,
        // Nothing arrived, or the bytes are not UTF-8: close without a response.
        Cancel,
    };

    // Adds one chunk (possibly empty); `ended` when the peer closed or the connection failed.
    // Once Handle or Cancel has been answered, further calls change nothing and repeat it.
    Outcome receive(QByteArrayView chunk, bool ended);

    Outcome outcome() const { return m_outcome; }
    const QByteArray &bytes() const { return m_bytes; }
    const QString &requestText() const { return m_text; }

private:
    Outcome finish();

    QByteArray m_bytes;
    QString m_text;
    Outcome m_outcome = Outcome::KeepReading;
};
