/*
 * Keeps a fixed list of slots, each standing for one client connection to the loopback server. The
 * constructor only fills in addresses and requests; connecting, sending, noticing closures and
 * reopening happen in tick(), which never waits and relies on being called again and again with a
 * clock that does not run backwards. A slot goes from closed to connecting to sent, and drops back
 * to closed on failure or hang-up, with the earliest time it may reopen. The averages come from
 * counts taken at the end of each turn.
 */
#include "BenchCrowd.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

BenchCrowd::BenchCrowd(quint16 port, int idle, int slowReaders)
    : m_port(port)
{
    constexpr int perAddress = 30;
    int index = 0;
    const auto add = [&](int count, const QByteArray &request, bool slowReader) {
        for (int i = 0; i < count; ++i, ++index)
            m_slots.push_back(
                {quint32((127u << 24) | (10u + index / perAddress)), request, slowReader});
    };
    // The readers come first, so that the server holds them rather than only idle ones.
    add(slowReaders, "GET /slide?n=big.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", true);
    // A new address for the idle ones.
    index = (index + perAddress - 1) / perAddress * perAddress;
    // The blank line that ends an HTTP header block is left out, so the request never completes.
    add(idle, "GET /state HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: crowd\r\n", false);
}

BenchCrowd::~BenchCrowd()
{
    for (Slot &slot : m_slots)
        closeSlot(slot, 0);
}

void BenchCrowd::tick(qint64 nowMs)
{
    std::vector<pollfd> polled;
    // Closed slots are skipped, so positions in `polled` differ from those in `m_slots`; the
    // pointers stay valid because the list is not resized after construction.
    std::vector<Slot *> owners;
    for (Slot &slot : m_slots) {
        if (slot.fd < 0)
            continue;
        // Before sending, POLLOUT tells that the connection is made. Afterwards only a hang-up is
        // asked for: arriving data is neither reported nor read.
        polled.push_back({slot.fd, short(slot.sent ? POLLRDHUP : POLLOUT), 0});
        owners.push_back(&slot);
    }
    ::poll(polled.data(), polled.size(), 0);
    for (size_t i = 0; i < polled.size(); ++i) {
        Slot &slot = *owners[i];
        const short events = polled[i].revents;
        if (events & (POLLERR | POLLHUP | POLLRDHUP)) {
            closeSlot(slot, nowMs + 1000);
        } else if (!slot.sent && (events & POLLOUT)) {
            const ssize_t sent = ::send(slot.fd, slot.request.constData(),
                                        size_t(slot.request.size()), MSG_NOSIGNAL);
            if (sent != slot.request.size())
                closeSlot(slot, nowMs + 1000);
            else
                slot.sent = true;
        }
    }
    int opened = 0;
    for (Slot &slot : m_slots) {
        if (slot.fd < 0 && nowMs >= slot.openAtMs && opened < 40) {
            openSlot(slot);
            ++opened;
        }
    }
    // Only slots whose request went out count as open; false indexes the idle sum, true the
    // readers'.
    for (const Slot &slot : m_slots)
        m_openSum[slot.slowReader] += slot.sent ? 1 : 0;
    ++m_ticks;
}

double BenchCrowd::averageOpen(bool slowReaders) const
{
    return m_ticks ? double(m_openSum[slowReaders]) / m_ticks : 0;
}

void BenchCrowd::openSlot(Slot &slot)
{
    slot.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (slot.fd < 0)
        return;
    ++m_connectionsOpened;
    if (slot.slowReader) {
        // Set before connecting, because the receive window is first announced in the handshake.
        const int small = 4096;
        ::setsockopt(slot.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    }
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(slot.from);
    sockaddr_in server {};
    server.sin_family = AF_INET;
    server.sin_port = htons(m_port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The local port stays 0, so the system picks one. EINPROGRESS is the normal answer of a
    // non-blocking connect; other failures leave the slot due again on the next turn.
    if (::bind(slot.fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
        || (::connect(slot.fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0
            && errno != EINPROGRESS))
        closeSlot(slot, 0);
}

void BenchCrowd::closeSlot(Slot &slot, qint64 openAtMs)
{
    if (slot.fd >= 0)
        ::close(slot.fd);
    slot.fd = -1;
    slot.sent = false;
    slot.openAtMs = openAtMs;
}
