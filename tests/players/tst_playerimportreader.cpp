/*
 * Checks how a player list in CSV form is read, both directly through readImportFile() and through
 * the asynchronous reader. Each test builds its bytes in memory, writes them into a temporary
 * folder and hands over the path; the outcome is a variant holding either the pending import or
 * the text of a refusal. The asynchronous tests need a running event loop, which the QTRY and
 * qWait calls supply.
 */
#include "players/PlayerCSV.h"
#include "players/PlayerImportReader.h"
#include "players/PlayerManagerRules.h"

#include "IsolatedHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A player list in the template's layout with `rows` players and `extraColumns` empty fields
// after the seven known ones.
QByteArray playerList(qsizetype rows, qsizetype extraColumns = 0)
{
    // The same run of semicolons ends the header and every row, so their widths agree: 3 extra
    // columns give lines of 10 fields.
    const QByteArray extra(extraColumns, ';');
    QByteArray bytes = "LIC.;NOMBRE;MARCADOR;CATEGORIA;SEXO;ESTATUS;CLUB" + extra + "\r\n";
    for (qsizetype i = 0; i < rows; ++i) {
        // The first row starts 10000;Jugadora Numero 0;;Senior;F;DHF;Club Norte, with MARCADOR
        // left empty.
        bytes += QByteArray::number(10000 + i) + ";Jugadora Numero " + QByteArray::number(i)
            + ";;Senior;F;DHF;Club Norte" + extra + "\r\n";
    }
    return bytes;
}

} // namespace

class TestPlayerImportReader final : public QObject
{
    Q_OBJECT

private:
    // Shared by the test slots and deleted with the test object. Writing a name again replaces the
    // earlier file.
    QTemporaryDir m_folder;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        // Closed, and so flushed, on leaving the function, before the caller can open the path. A
        // failed write ends the whole run, as no test could go on without its sample.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a sample file");
        return path;
    }

private Q_SLOTS:
    // Files beyond the reader's limits are refused with a text that states the limits, and
    // without reading what lies past them.
    void filesBeyondTheLimitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray big = playerList(10);
        // Pads to exactly one byte more than the limit: with a limit of 1000 and 400 bytes so far
        // it would add 601 spaces.
        big.append(QByteArray(PlayerCSV::largestFileBytes - big.size() + 1, ' '));
        QTest::newRow("one byte over the size") << big;
        QTest::newRow("too many rows") << playerList(PlayerCSV::mostRows + 20);
        QTest::newRow("too many columns") << playerList(3, PlayerCSV::mostColumns);
        // One line of a million fields, no more than 2 MB.
        QTest::newRow("a million columns")
            << QByteArray("NOMBRE") + QByteArray(1'000'000, ';') + "\r\nAna;\r\n";
    }

    void filesBeyondTheLimitsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const auto outcome = PlayerManagerRules::readImportFile(write(QStringLiteral("big.csv"), bytes));
        const QString *error = std::get_if<QString>(&outcome);
        QVERIFY(error);
        QCOMPARE(*error, PlayerCSV::message(PlayerCSV::ImportError::TooLarge));
        QVERIFY2(error->contains(QStringLiteral("5 MB")), qPrintable(*error));
        // The row limit is expected with the default locale's digit grouping, the column limit as
        // plain digits.
        QVERIFY2(error->contains(QLocale().toString(qlonglong(PlayerCSV::mostRows))),
                 qPrintable(*error));
        QVERIFY2(error->contains(QString::number(PlayerCSV::mostColumns)), qPrintable(*error));
    }

    void filesAtTheLimitsAreRead()
    {
        // The seven known columns and mostColumns - 7 empty ones make exactly mostColumns, which
        // must still be accepted.
        const auto outcome = PlayerManagerRules::readImportFile(
            write(QStringLiteral("wide.csv"), playerList(2, PlayerCSV::mostColumns - 7)));
        QVERIFY(std::holds_alternative<PlayerManagerRules::PendingImport>(outcome));
        QCOMPARE(std::get<PlayerManagerRules::PendingImport>(outcome).result.players.size(), 2);
    }

    // A long file is read on a worker thread: read() returns at once, progress rises to the
    // end, and the players arrive later on this thread.
    void aLongFileReportsProgressAndArrivesLater()
    {
        const QString path = write(QStringLiteral("long.csv"), playerList(15'000));
        PlayerImportReader reader;
        QList<double> steps;
        std::optional<PlayerImportReader::Outcome> outcome;
        reader.read(
            path, [&](double fraction) { steps.append(fraction); },
            [&](const PlayerImportReader::Outcome &result) { outcome = result; });
        QVERIFY(!outcome);
        QVERIFY(reader.isReading());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20'000);
        QVERIFY(!reader.isReading());
        // Fractions may repeat but must not fall, and the last one need not be exactly 1.
        QVERIFY2(steps.size() >= 5, qPrintable(QString::number(steps.size())));
        QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));
        QVERIFY(steps.last() > 0.9);
        const auto *pending = std::get_if<PlayerManagerRules::PendingImport>(&*outcome);
        QVERIFY(pending);
        QCOMPARE(pending->result.players.size(), 15'000);
        QCOMPARE(pending->fileName, QStringLiteral("long.csv"));
    }

    // A cancelled read says nothing more; a refused one says why, asynchronously too.
    void aCancelledReadIsSilent()
    {
        PlayerImportReader reader;
        bool heard = false;
        reader.read(
            write(QStringLiteral("c.csv"), playerList(15'000)), [&](double) { heard = true; },
            [&](const PlayerImportReader::Outcome &) { heard = true; });
        // The reader counts as idle at once. The wait afterwards processes events, so that a late
        // callback would get its chance to set the flag.
        reader.cancel();
        QVERIFY(!reader.isReading());
        QTest::qWait(300);
        QVERIFY(!heard);

        // The same reader must work again after a cancel, here with an empty progress callback.
        // std::get throws if the outcome is not a refusal.
        std::optional<PlayerImportReader::Outcome> outcome;
        reader.read(
            write(QStringLiteral("wide.csv"), playerList(1, PlayerCSV::mostColumns)), {},
            [&](const PlayerImportReader::Outcome &result) { outcome = result; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(std::get<QString>(*outcome), PlayerCSV::message(PlayerCSV::ImportError::TooLarge));
    }
};

VELMORA_TEST_MAIN(TestPlayerImportReader)
#include "tst_playerimportreader.moc"
