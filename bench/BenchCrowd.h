#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// The other devices of a crowded network, on bare non-blocking sockets, for the load benchmark:
// `slowReaders` connections that ask for "/slide?n=big.png" and never read, then `idle` ones
// that send half a request, from addresses 127.0.0.10 onwards, at most 30 from each address. A
// connection the server closes is opened again a second later.
class BenchCrowd final
{
public:
    BenchCrowd(quint16 port, int idle, int slowReaders);
    ~BenchCrowd();

    BenchCrowd(const BenchCrowd &) = delete;
    BenchCrowd &operator=(const BenchCrowd &) = delete;

    // One turn: notices what the server closed and opens again what is due, a few at a time so
    // that the crowd arrives as a stream rather than a burst.
    void tick(qint64 nowMs);

    double averageOpen(bool slowReaders) const;
    long long connectionsOpened() const { return m_connectionsOpened; }

private:
    struct Slot
    {
        quint32 from;
        QByteArray request;
        bool slowReader;
        int fd = -1;
        bool sent = false;
        qint64 openAtMs = 0;
    };

    void openSlot(Slot &slot);
    static void closeSlot(Slot &slot, qint64 openAtMs);

    quint16 m_port;
    std::vector<Slot> m_slots;
    // Open connections summed over the turns, idle ones and readers.
    long long m_openSum[2] = {0, 0};
    long long m_ticks = 0;
    long long m_connectionsOpened = 0;
};
