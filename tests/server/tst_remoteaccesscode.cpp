/*
 * Checks how RemoteAccessCode makes its six-digit code, compares it with a candidate and locks out
 * remotes after too many wrong ones. Each test that counts wrong codes builds its own instance on
 * its own FakeServerClock, so no count carries over to another case and thirty seconds pass by
 * advance(), without waiting. verifyAccessCode() both judges and counts, so the order of calls is
 * part of every scenario, and a lockout shows only when a right code is refused. The code is
 * random, which is why candidates are derived from accessCode.code() at run time.
 */
#include "FakeServerClock.h"
#include "IsolatedHome.h"
#include "server/RemoteAccessCode.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// QtTest runs the private slots as tests in the order declared here. A slot ending in _data is not
// a test itself: it supplies the rows for the slot of the same name without the suffix, so the two
// must be renamed together.
class TestRemoteAccessCode final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeIsSixDecimalDigits();
    void constantTimeEquals_data();
    void constantTimeEquals();
    void checksACode_data();
    void checksACode();
    void nineWrongCodesThenTheRightOneStartAFreshCount();
    void tenWrongCodesLockEveryoneOutForThirtySeconds();
    void wrongCodesDuringALockoutDoNotProlongIt();
    void aNewSeriesStartsAfterTheLockout();
    void oneClientsRightCodeDoesNotClearAnothersCount();
    void wrongCodesOfAllClientsShareOneBudget_data();
    void wrongCodesOfAllClientsShareOneBudget();
    void aRightCodeTakesOnlyItsOwnWrongCodesOffTheBudget();
    void manyClientsKeepTheTableBounded();
    void missingCodesAreNotCounted();
};

void TestRemoteAccessCode::codeIsSixDecimalDigits()
{
    // Leading zeros belong to the code: "000042" matches, a bare "42" does not.
    const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // 2000 draws out of a million codes form about two million pairs, so around two repeats are
    // normal and the set ends near 1998. The bound below tolerates up to nine repeats, which keeps
    // chance from failing the test.
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString code = RemoteAccessCode::generateCode();
        QVERIFY2(sixDigits.match(code).hasMatch(), qPrintable(code));
        seen.insert(code);
    }
    // A fixed or badly seeded source would repeat itself.
    QVERIFY(seen.size() > 1990);

    FakeServerClock clock;
    const RemoteAccessCode accessCode(clock);
    QVERIFY(sixDigits.match(accessCode.code()).hasMatch());
    QVERIFY(sixDigits.match(RemoteAccessCode::shared().code()).hasMatch());
    // Two calls must give the same code: one drawn afresh at each call could not be shown to the
    // operator and then typed in.
    QCOMPARE(RemoteAccessCode::shared().code(), RemoteAccessCode::shared().code());
}

// The rows cover the result only; nothing here measures time. Each pair is also compared the other
// way round, so a length difference is tried with either side as the longer one.
void TestRemoteAccessCode::constantTimeEquals_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "012345"
                          << "012345" << true;
    QTest::newRow("last digit differs") << "012345"
                                        << "012346" << false;
    QTest::newRow("first digit differs") << "112345"
                                         << "012345" << false;
    // The first six characters agree, so a comparison that stopped at the shorter length would
    // call these equal.
    QTest::newRow("longer") << "0123456"
                            << "012345" << false;
    QTest::newRow("shorter") << "01234"
                             << "012345" << false;
    // Two empty strings are equal at this level. An empty candidate is still refused by
    // verifyAccessCode(), since it is held against six digits.
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("one empty") << ""
                               << "012345" << false;
    QTest::newRow("same non-ASCII") << "ñ1"
                                    << "ñ1" << true;
    // These characters have the digit values 0 to 5, so comparing by value instead of by character
    // would wrongly match them.
    QTest::newRow("full-width digits")
        << QString::fromUtf8("\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15") << "012345" << false;
}

void TestRemoteAccessCode::constantTimeEquals()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(RemoteAccessCode::constantTimeEquals(a, b), equal);
    QCOMPARE(RemoteAccessCode::constantTimeEquals(b, a), equal);
}

namespace {

// Maps each digit to its full-width form through its value: '7' becomes 0xFF10 + 7 = 0xFF17.
// Expects digits only, as digitValue() is -1 for other characters.
QString fullWidth(const QString &digits)
{
    QString result;
    for (const QChar c : digits)
        result.append(QChar(0xFF10 + c.digitValue()));
    return result;
}

// Another six-digit code than `code`.
QString wrongCode(const QString &code)
{
    // A fixed wrong code could by chance be the right one. "000000" is wrong for every code except
    // itself, and then "000001" steps in.
    return code == u"000000" ? QStringLiteral("000001") : QStringLiteral("000000");
}

} // namespace

// Rows name a kind of candidate instead of the text, because the code exists only once the test
// has built its instance.
void TestRemoteAccessCode::checksACode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right") << "right" << true;
    QTest::newRow("wrong") << "wrong" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("seventh digit") << "seventh digit" << false;
    QTest::newRow("full-width digits") << "full-width" << false;
    QTest::newRow("surrounded by blanks") << "blanks" << false;
}

void TestRemoteAccessCode::checksACode()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString code = accessCode.code();
    // Stays without a value for "missing", which has no branch below. Any kind that matches no
    // branch ends up the same way, so the spellings must agree with the data rows. "empty"
    // differs: it holds a value, an empty string.
    std::optional<QString> candidate;
    if (kind == u"right")
        candidate = code;
    else if (kind == u"wrong")
        candidate = wrongCode(code);
    else if (kind == u"empty")
        candidate = QString();
    else if (kind == u"seventh digit")
        candidate = QString(code + u'0');
    else if (kind == u"full-width")
        candidate = fullWidth(code);
    else if (kind == u"blanks")
        candidate = QString(u' ' + code + u' ');
    QCOMPARE(accessCode.verifyAccessCode(candidate), accepted);
}

void TestRemoteAccessCode::nineWrongCodesThenTheRightOneStartAFreshCount()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    // Three rounds send 27 wrong codes. Were the count not reset, the first wrong code of the
    // second round would be the tenth and that round's right code would be refused.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < RemoteAccessCode::maxFailedAttempts - 1; ++i)
            QVERIFY(!accessCode.verifyAccessCode(wrongCode(accessCode.code())));
        QVERIFY2(accessCode.verifyAccessCode(accessCode.code()), "the right code resets the count");
    }
}

void TestRemoteAccessCode::tenWrongCodesLockEveryoneOutForThirtySeconds()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts; ++i)
        QVERIFY(!accessCode.verifyAccessCode(wrongCode(accessCode.code())));
    // The tenth wrong code returns false like the nine before it; only the refusal of the right
    // code reveals the lockout.
    QVERIFY(!accessCode.verifyAccessCode(accessCode.code()));
    // Pins the end to the millisecond: still locked at duration - 1, open at exactly the duration.
    // The right codes refused meanwhile must not move that end.
    clock.advance(RemoteAccessCode::lockoutDurationMs - 1);
    QVERIFY(!accessCode.verifyAccessCode(accessCode.code()));
    clock.advance(1);
    QVERIFY(accessCode.verifyAccessCode(accessCode.code()));
}

void TestRemoteAccessCode::wrongCodesDuringALockoutDoNotProlongIt()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts; ++i)
        accessCode.verifyAccessCode(wrongCode(accessCode.code()));
    // 29 steps and the one after the loop make 30 × 1000 ms, so these numbers must follow
    // lockoutDurationMs if it changes. The 29 wrong codes are well over the limit: if they
    // counted, the tenth would lock again at 10 s and the right code at 30 s would fail.
    for (int i = 0; i < 29; ++i) {
        clock.advance(1000);
        QVERIFY(!accessCode.verifyAccessCode(wrongCode(accessCode.code())));
    }
    clock.advance(1000);
    QVERIFY(accessCode.verifyAccessCode(accessCode.code()));
}

void TestRemoteAccessCode::aNewSeriesStartsAfterTheLockout()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString wrong = wrongCode(accessCode.code());
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts; ++i)
        accessCode.verifyAccessCode(wrong);
    clock.advance(RemoteAccessCode::lockoutDurationMs);

    // The first wrong code after the lockout is the first of a new series of ten.
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts - 1; ++i)
        QVERIFY(!accessCode.verifyAccessCode(wrong));
    // Besides proving that nine are let through, this clears the count, which is why the second
    // series below needs all ten again.
    QVERIFY(accessCode.verifyAccessCode(accessCode.code()));

    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts; ++i)
        accessCode.verifyAccessCode(wrong);
    QVERIFY2(!accessCode.verifyAccessCode(accessCode.code()), "a second series locks again");
}

void TestRemoteAccessCode::oneClientsRightCodeDoesNotClearAnothersCount()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString phone = QStringLiteral("192.168.1.20");
    const QString guesser = QStringLiteral("192.168.1.66");
    const QString wrong = wrongCode(accessCode.code());
    // The guesser hides its tries between the phone's commands.
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts - 1; ++i) {
        // The guesser's wrong codes add up to nine here although a right code follows each one. If
        // the phone's success cleared them, the count would never pass one and the tenth below
        // would lock nobody.
        QVERIFY(!accessCode.verifyAccessCode(wrong, guesser));
        QVERIFY(accessCode.verifyAccessCode(accessCode.code(), phone));
    }
    QVERIFY(!accessCode.verifyAccessCode(wrong, guesser));
    QVERIFY2(!accessCode.verifyAccessCode(accessCode.code(), phone),
             "the tenth wrong code of one client locks every remote out");
    clock.advance(RemoteAccessCode::lockoutDurationMs);
    QVERIFY(accessCode.verifyAccessCode(accessCode.code(), phone));

    // Each client's own right code still starts its own count afresh.
    for (int round = 0; round < 3; ++round) {
        // Nine wrong codes per round, 27 in all, stay below the limit only because the guesser's
        // own right code takes its nine off each time.
        for (int i = 0; i < RemoteAccessCode::maxFailedAttempts - 1; ++i)
            QVERIFY(!accessCode.verifyAccessCode(wrong, guesser));
        QVERIFY(accessCode.verifyAccessCode(accessCode.code(), guesser));
    }
}

namespace {

// Who sends the right code between the wrong ones.
enum class RightCodes {
    // Nobody.
    None,
    // Each client, after each of its own wrong codes: a phone that mistypes and then gets it right.
    OwnAfterEachWrong,
    // A phone of its own, after every wrong code of anybody: the operator's phone scoring on.
    PhoneAfterEachWrong,
};

QString clientAddress(int client)
{
    return QStringLiteral("10.0.%1.%2").arg(client / 250).arg(client % 250 + 1);
}

} // namespace

// Lets the enum travel through the test's data column and QFETCH. The macro has to stand outside
// any namespace, after the enum's definition.
Q_DECLARE_METATYPE(RightCodes)

void TestRemoteAccessCode::wrongCodesOfAllClientsShareOneBudget_data()
{
    QTest::addColumn<int>("clients");
    QTest::addColumn<int>("wrongEach");
    QTest::addColumn<RightCodes>("rightCodes");
    // The wrong code, counted over all clients, that locks every remote out; 0 for none.
    QTest::addColumn<int>("lockedAfter");
    const auto none = RightCodes::None;
    const auto own = RightCodes::OwnAfterEachWrong;
    const auto phone = RightCodes::PhoneAfterEachWrong;
    QTest::newRow("one client, nine wrong") << 1 << 9 << none << 0;
    QTest::newRow("one client, ten wrong") << 1 << 10 << none << 10;
    QTest::newRow("nine clients, one wrong each") << 9 << 1 << none << 0;
    QTest::newRow("ten clients, one wrong each") << 10 << 1 << none << 10;
    QTest::newRow("thirty clients, one wrong each") << 30 << 1 << none << 10;
    QTest::newRow("two clients, five wrong each") << 2 << 5 << none << 10;
    QTest::newRow("three clients, three wrong each") << 3 << 3 << none << 0;
    // Locks on the tenth client's first try, not after 258 × 9 = 2322 codes: the limit is on the
    // sum, however many addresses share it.
    QTest::newRow("258 clients, nine wrong each") << 258 << 9 << none << 10;
    QTest::newRow("ten clients, a phone's right code between") << 10 << 1 << phone << 10;
    QTest::newRow("one client, nine wrong, a phone's right code between") << 1 << 9 << phone << 0;
    // 45 wrong codes go out, but each is taken back before the next client's, so the count never
    // exceeds one.
    QTest::newRow("five clients, each right after its own wrong") << 5 << 9 << own << 0;
    QTest::newRow("thirty clients, each right after its own wrong") << 30 << 3 << own << 0;
}

void TestRemoteAccessCode::wrongCodesOfAllClientsShareOneBudget()
{
    QFETCH(int, clients);
    QFETCH(int, wrongEach);
    QFETCH(RightCodes, rightCodes);
    QFETCH(int, lockedAfter);
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString wrong = wrongCode(accessCode.code());
    const QString phone = QStringLiteral("192.168.1.20");
    // A newcomer with the right code tells whether every remote is locked out; having no wrong
    // codes of its own, its right code takes nothing off the count.
    const QString newcomer = QStringLiteral("192.168.1.99");
    const auto lockedOut
        = [&] { return !accessCode.verifyAccessCode(accessCode.code(), newcomer); };
    // Round after round, every client tries once: the tries of many addresses interleave.
    int sent = 0;
    int lockedAt = 0;
    // With two clients and five wrong each, round 0 sends codes 1 and 2, and round 4 sends 9 and
    // 10, so lockedAt becomes 10. The clock stands still throughout, so the lockout starts at the
    // very moment the timing check below measures from.
    for (int round = 0; round < wrongEach && lockedAt == 0; ++round) {
        for (int client = 0; client < clients && lockedAt == 0; ++client) {
            QVERIFY(!accessCode.verifyAccessCode(wrong, clientAddress(client)));
            ++sent;
            if (lockedOut()) {
                lockedAt = sent;
                break;
            }
            // Right codes are sent only after the probe found no lockout; during one they would be
            // refused and fail the test at the wrong place.
            if (rightCodes == RightCodes::OwnAfterEachWrong)
                QVERIFY(accessCode.verifyAccessCode(accessCode.code(), clientAddress(client)));
            else if (rightCodes == RightCodes::PhoneAfterEachWrong)
                QVERIFY(accessCode.verifyAccessCode(accessCode.code(), phone));
        }
    }
    QCOMPARE(lockedAt, lockedAfter);
    if (lockedAt > 0) {
        clock.advance(RemoteAccessCode::lockoutDurationMs - 1);
        QVERIFY(lockedOut());
        clock.advance(1);
        QVERIFY(!lockedOut());
    }
}

void TestRemoteAccessCode::aRightCodeTakesOnlyItsOwnWrongCodesOffTheBudget()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString wrong = wrongCode(accessCode.code());
    const QString phone = QStringLiteral("192.168.1.20");
    const QString guesser = QStringLiteral("192.168.1.66");
    const QString other = QStringLiteral("192.168.1.77");
    // Four and five make nine, one short of the limit. If the phone's right code took nothing off,
    // the other client's first mistake would lock; if it cleared everything, the five at the end
    // would not.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!accessCode.verifyAccessCode(wrong, phone));
    for (int i = 0; i < 5; ++i)
        QVERIFY(!accessCode.verifyAccessCode(wrong, guesser));
    // The phone's four mistakes are forgiven, not the guesser's five: four more of anybody's are
    // still let through, the fifth locks every remote out.
    QVERIFY(accessCode.verifyAccessCode(accessCode.code(), phone));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!accessCode.verifyAccessCode(wrong, other));
        QVERIFY(accessCode.verifyAccessCode(accessCode.code(), phone));
    }
    QVERIFY(!accessCode.verifyAccessCode(wrong, other));
    QVERIFY2(!accessCode.verifyAccessCode(accessCode.code(), phone),
             "the guesser's five and the other's five lock every remote out");
}

void TestRemoteAccessCode::manyClientsKeepTheTableBounded()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    const QString wrong = wrongCode(accessCode.code());
    // However many addresses try, the table holds no more clients than the wrong codes a
    // lockout allows, and every lockout empties it.
    for (int client = 0; client < 1000; ++client) {
        accessCode.verifyAccessCode(wrong, clientAddress(client));
        // Strictly less: nine clients may be held, but the tenth wrong code starts a lockout and
        // must leave the table empty, not at ten.
        QVERIFY(accessCode.trackedClients() < RemoteAccessCode::maxFailedAttempts);
        // Clients 9, 19, 29 and so on send the tenth wrong code of their series. Waiting out the
        // lockout right there lets the next client start a new one; otherwise the remaining
        // addresses would meet a standing lockout, whose wrong codes are not counted, and would
        // never fill the table.
        if (client % RemoteAccessCode::maxFailedAttempts == RemoteAccessCode::maxFailedAttempts - 1)
            clock.advance(RemoteAccessCode::lockoutDurationMs);
    }
}

void TestRemoteAccessCode::missingCodesAreNotCounted()
{
    FakeServerClock clock;
    RemoteAccessCode accessCode(clock);
    for (int i = 0; i < RemoteAccessCode::maxFailedAttempts - 1; ++i)
        accessCode.verifyAccessCode(wrongCode(accessCode.code()));
    // The count already stands at nine, so a single missing code taken for a wrong one would lock
    // and the right code below would be refused.
    for (int i = 0; i < 20; ++i)
        QVERIFY(!accessCode.verifyAccessCode(std::nullopt));
    QVERIFY(accessCode.verifyAccessCode(accessCode.code()));
}

VELMORA_TEST_MAIN(TestRemoteAccessCode)
#include "tst_remoteaccesscode.moc"
