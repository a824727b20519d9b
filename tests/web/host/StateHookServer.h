#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;

// The browser tests' state hook: a POST of a JSON object to any path, on 127.0.0.1 only. One
// request per connection; the answer is the handler's status and plain-text body. Only the test
// host runs it, never the program.
class StateHookServer final : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };
    using Handler = std::function<Answer(const QByteArray &body)>;

    explicit StateHookServer(Handler handler, QObject *parent = nullptr);

    // Listens on a free loopback port; false when that fails.
    bool listen();
    quint16 port() const;

private:
    static constexpr qsizetype maxRequestBytes = 1 << 20;

    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);

    Handler m_handler;
    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
