/*
 * Checks the rules behind the player screens without opening a window: count line, saving,
 * deleting, importing, form, filter menus, lineup and doubles choice. Tests that need stored
 * players call storeWith, which rewrites matches/players.json in one shared temporary folder and
 * opens a new store on it; breakTheDataFolder then makes later writes fail. Saving, deleting and
 * writing return an optional error text, so an empty one means success, while importing and
 * reading a file return a variant of result or error text. The selection tests replay a list of
 * steps on a fresh object and compare where it ends.
 */
#include "players/DoublesPairSelection.h"
#include "players/LineupSelection.h"
#include "players/PlayerFilterBarRules.h"
#include "players/PlayerFormRules.h"
#include "players/PlayerImportRules.h"
#include "players/PlayerManagerRules.h"
#include "players/PlayerStore.h"

#include "IsolatedHome.h"
#include "PlayerTesting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using playertest::names;

namespace {

// The display name is the text before the first space, so "Eva Ruiz" gets "Eva". The id is left as
// PlayerProfile sets it; tests that edit or delete by id therefore keep the profile in a variable
// instead of building it again.
PlayerProfile player(const QString &fullName, const QString &license = {}, const QString &club = {},
                     Gender gender = Gender::Male)
{
    PlayerProfile p;
    p.fullName = fullName;
    p.displayName = fullName.section(u' ', 0, 0);
    p.license = license;
    p.club = club;
    p.gender = gender;
    return p;
}

// An operation on a lineup: a player to tap (by name), a slot to free, or "clear".
struct LineupStep
{
    enum Kind { Tap, Remove, Clear } kind;
    // A key in the map built by lineup(), which need not be the player's own name: "P'" leads to a
    // second player called P. The defaults let a row leave out what its kind does not use, as in
    // {S::Clear}.
    QString name = {};
    qsizetype slot = 0;
};

// One tap in the doubles choice. The position counts from 0 within the lineup of that side, so
// both sides have a position 0.
struct PairStep
{
    DoublesPairSelection::Side side;
    qsizetype position;
};

} // namespace

class TestPlayerRules : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs the slots on one object, so files left here by one test are still present in
    // the next. Tests write what they need first and do not count on an empty folder.
    QTemporaryDir m_dir;

    QString storeFile() const { return m_dir.filePath(u"matches/players.json"_s); }

    // A store read from a file holding `players`.
    std::unique_ptr<PlayerStore> storeWith(const QList<PlayerProfile> &players)
    {
        // Clears both forms "matches" can have: the folder of an earlier store, or the plain file
        // left by breakTheDataFolder. With that file in place no players.json could be created
        // below it.
        QDir(m_dir.filePath(u"matches"_s)).removeRecursively();
        QFile::remove(m_dir.filePath(u"matches"_s));
        if (!playertest::writeBytes(storeFile(), PlayerProfile::listToJsonBytes(players)))
            return {};
        return std::make_unique<PlayerStore>(u"players.json"_s, m_dir.path());
    }

    // From now on nothing can be written: "matches" turns into a plain file.
    void breakTheDataFolder()
    {
        // The folder has to go first, since a file cannot take the name of an existing folder.
        // Call this after storeWith, which would put the folder back.
        QVERIFY(QDir(m_dir.filePath(u"matches"_s)).removeRecursively());
        QVERIFY(playertest::writeBytes(m_dir.filePath(u"matches"_s), "not a folder"));
        // Has to be announced before the write that fails. Qt Test also fails a test whose
        // expected message does not arrive, so a failing save must follow this call.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^❌ Error guardando jugadores:"_s));
    }

private slots:
    // The number of women is not passed in but follows from visible minus men: 40 visible with 22
    // men gives 18. Both gender counts describe the visible players, not the total.
    void countLine_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("men");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty store")
            << 0 << 0 << 0 << false << u"0 jugadores · 0 masculinos · 0 femeninos"_s;
        QTest::newRow("no filter")
            << 40 << 40 << 22 << false << u"40 jugadores · 22 masculinos · 18 femeninos"_s;
        QTest::newRow("one player, no singular")
            << 1 << 1 << 1 << false << u"1 jugadores · 1 masculinos · 0 femeninos"_s;
        // An active filter puts the visible count before the total, "18 de 40". With no men among
        // the 18 visible, all 18 count as women.
        QTest::newRow("filtered to women")
            << 40 << 18 << 0 << true << u"18 de 40 jugadores · 0 masculinos · 18 femeninos"_s;
        QTest::newRow("nobody matches")
            << 40 << 0 << 0 << true << u"0 de 40 jugadores · 0 masculinos · 0 femeninos"_s;
    }

    void countLine()
    {
        QFETCH(int, total);
        QFETCH(int, visible);
        QFETCH(int, men);
        QFETCH(bool, active);
        QFETCH(QString, expected);
        QCOMPARE(PlayerManagerRules::countLine(total, visible, men, active), expected);
    }

    // A new player takes gender, category, status and club from the filter, so that it shows up
    // under the filter in use. The search text is not carried over, which is why the full name
    // stays empty.
    void aNewPlayerFollowsTheFilter()
    {
        const PlayerProfile plain = PlayerManagerRules::newPlayer(PlayerFilter {});
        QCOMPARE(plain.gender, Gender::Male);
        QCOMPARE(plain.category, PlayerCategory::None);
        QCOMPARE(plain.status, PlayerStatus::Otros);
        QVERIFY(plain.club.isEmpty() && plain.fullName.isEmpty() && plain.license.isEmpty());

        PlayerFilter filter;
        filter.text = u"Ana"_s;
        filter.gender = Gender::Female;
        filter.category = PlayerCategory::Infantil;
        filter.status = PlayerStatus::Dhf;
        filter.club = u"CTM Norte"_s;
        const PlayerProfile proposed = PlayerManagerRules::newPlayer(filter);
        QCOMPARE(proposed.gender, Gender::Female);
        QCOMPARE(proposed.category, PlayerCategory::Infantil);
        QCOMPARE(proposed.status, PlayerStatus::Dhf);
        QCOMPARE(proposed.club, u"CTM Norte"_s);
        QVERIFY(proposed.fullName.isEmpty());
        // Each proposal has its own id even for the same filter, so saving two of them does not
        // make the second replace the first.
        QVERIFY(proposed.id != PlayerManagerRules::newPlayer(filter).id);
    }

    void deleteMessageNamesTheScoreboardName()
    {
        PlayerProfile eva = player(u"Eva Ruiz"_s);
        // Set apart from the full name to show which of the two the message uses.
        eva.displayName = u"E. Ruiz"_s;
        QCOMPARE(PlayerManagerRules::deleteMessage(eva),
                 u"Se eliminará E. Ruiz de la base de datos."_s);
        QCOMPARE(PlayerManagerRules::deleteMessage(std::nullopt),
                 u"No hay ningún jugador seleccionado."_s);
    }

    void storeChangesAreWritten()
    {
        const PlayerProfile ana = player(u"Ana"_s);
        const PlayerProfile bea = player(u"Bea"_s);
        // Ana is in the file twice under one id. Deleting that id must leave neither copy, so
        // after Eva is added just Bea and Eva remain.
        auto store = storeWith({ana, bea, ana});
        QVERIFY(!PlayerManagerRules::savePlayer(*store, player(u"Eva"_s)));
        QVERIFY(!PlayerManagerRules::deletePlayer(*store, ana.id));
        QCOMPARE(names(store->players()), (QStringList {u"Bea"_s, u"Eva"_s}));
        // Reads the file again, because the list in memory alone would not prove that the changes
        // were saved.
        QCOMPARE(names(*PlayerProfile::listFromJsonBytes(playertest::readBytes(storeFile()))),
                 (QStringList {u"Bea"_s, u"Eva"_s}));
        // Deleting an id that is gone changes nothing.
        QVERIFY(!PlayerManagerRules::deletePlayer(*store, ana.id));
        QCOMPARE(store->players().size(), 2);
    }

    // A change the database file cannot take is not kept: the list stays as the file has it,
    // and the reason comes back for the window to show.
    void changesThatCannotBeWrittenAreNotKept_data()
    {
        // The numbers are matched by the switch in the test below, so a new row needs its own case
        // there.
        QTest::addColumn<int>("change");
        QTest::newRow("add") << 0;
        QTest::newRow("edit") << 1;
        QTest::newRow("delete") << 2;
        QTest::newRow("import") << 3;
    }

    void changesThatCannotBeWrittenAreNotKept()
    {
        QFETCH(int, change);
        const PlayerProfile ana = player(u"Ana García"_s, u"7"_s);
        auto store = storeWith({ana, player(u"Bea"_s)});
        // The store is loaded and copied while the folder still works; the copy is what the list
        // must equal after the failed change.
        const QList<PlayerProfile> before = store->players();
        breakTheDataFolder();
        std::optional<QString> error;
        switch (change) {
        case 0:
            error = PlayerManagerRules::savePlayer(*store, player(u"Eva"_s));
            break;
        case 1: {
            PlayerProfile renamed = ana;
            renamed.fullName = u"Ana María García"_s;
            error = PlayerManagerRules::savePlayer(*store, renamed);
            break;
        }
        case 2:
            error = PlayerManagerRules::deletePlayer(*store, ana.id);
            break;
        case 3: {
            // One row matches Ana and the other is new, so a failed import has to undo an update
            // as well as an addition.
            const auto outcome = PlayerImportRules::importPlayers(
                *store, {player(u"ANA GARCIA"_s), player(u"Nueva"_s)}, false, u"CTM"_s);
            QVERIFY(std::holds_alternative<QString>(outcome));
            error = std::get<QString>(outcome);
            break;
        }
        }
        QVERIFY(error.has_value());
        QVERIFY(!error->isEmpty());
        QCOMPARE(store->players(), before);
        // The file standing in for the folder is untouched, so the failed save did not replace it
        // to make room.
        QCOMPARE(playertest::readBytes(m_dir.filePath(u"matches"_s)), QByteArray("not a folder"));
    }

    void importCountsWhatWasMerged()
    {
        auto store = storeWith({player(u"Ana García"_s, u"7"_s)});
        const auto outcome = PlayerImportRules::importPlayers(
            *store, {player(u"ANA GARCÍA"_s), player(u"Luz"_s), player(u"luz"_s)}, true, {});
        // Of three rows one is added and two are merged: "ANA GARCÍA" meets the stored Ana, "Luz"
        // is new, and "luz" meets the Luz added just before. The store therefore grows from one
        // player to two.
        QCOMPARE(std::get<PlayerStore::MergeSummary>(outcome), (PlayerStore::MergeSummary {1, 2}));
        QCOMPARE(store->players().size(), 2);
    }

    void dropsTakeTheFirstLocalTextFile_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("expected");

        // Builds a file: address, the form a local drop has. The web address below ends in .csv
        // too and is still refused.
        const auto file = [](const QString &path) { return QUrl::fromLocalFile(path); };
        QTest::newRow("upper-case extension")
            << QList<QUrl> {file(u"/tmp/Socios.CSV"_s)} << u"/tmp/Socios.CSV"_s;
        QTest::newRow("tsv and txt too")
            << QList<QUrl> {file(u"/tmp/a.tsv"_s), file(u"/tmp/b.txt"_s)} << u"/tmp/a.tsv"_s;
        QTest::newRow("workbook alone") << QList<QUrl> {file(u"/tmp/socios.xlsx"_s)} << QString();
        // An unsupported file is passed over and the search goes on, so a text file behind a
        // workbook is still found.
        QTest::newRow("workbook then csv")
            << QList<QUrl> {file(u"/tmp/socios.xlsx"_s), file(u"/tmp/socios.csv"_s)}
            << u"/tmp/socios.csv"_s;
        QTest::newRow("two csv files, the first")
            << QList<QUrl> {file(u"/tmp/uno.csv"_s), file(u"/tmp/dos.csv"_s)} << u"/tmp/uno.csv"_s;
        QTest::newRow("a web address is no file")
            << QList<QUrl> {QUrl(u"https://example.org/socios.csv"_s)} << QString();
        QTest::newRow("nothing") << QList<QUrl> {} << QString();
        // A file merely named "csv" has no dot and thus no extension.
        QTest::newRow("no extension") << QList<QUrl> {file(u"/tmp/csv"_s)} << QString();
    }

    void dropsTakeTheFirstLocalTextFile()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, expected);
        // value_or turns "no file" into an empty text, so rows that expect nothing can share the
        // QString column.
        QCOMPARE(PlayerManagerRules::pickDroppedFile(urls).value_or(QString()), expected);
    }

    void readingAFileSaysWhyItFailed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        // The length is given because the data starts with a zero byte; without it QByteArray
        // would stop there and the file would be empty.
        QTest::newRow("not text") << QByteArray("\x00\xff\x81\x00", 4)
                                  << PlayerCSV::message(PlayerCSV::ImportError::Unreadable);
        QTest::newRow("no name column") << QByteArray("LIC.;CLUB\r\n1;CTM\r\n")
                                        << PlayerCSV::message(PlayerCSV::ImportError::NoNameColumn);
        QTest::newRow("titles only") << QByteArray("NOMBRE;CLUB\r\n")
                                     << u"El archivo no tiene jugadores debajo de la fila de "
                                        "títulos."_s;
        // A name made of a blank counts as missing. With both rows dropped, the message is the
        // same as for a file that has just its titles.
        QTest::newRow("every row without a name")
            << QByteArray("NOMBRE;CLUB\r\n;CTM\r\n ;CTM\r\n")
            << u"El archivo no tiene jugadores debajo de la fila de títulos."_s;
    }

    void readingAFileSaysWhyItFailed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = m_dir.filePath(u"lista.csv"_s);
        QVERIFY(playertest::writeBytes(path, bytes));
        const auto outcome = PlayerManagerRules::readImportFile(path);
        QCOMPARE(std::get<QString>(outcome), expected);
    }

    void readingAMissingFileGivesTheSystemsReason()
    {
        const QString path = m_dir.filePath(u"no-existe.csv"_s);
        // The expected text is taken from a failed open of the same path, since the system's
        // wording can differ between platforms and languages.
        QFile missing(path);
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(std::get<QString>(PlayerManagerRules::readImportFile(path)),
                 missing.errorString());
    }

    void aReadFileWaitsForThePreview()
    {
        const QString path = m_dir.filePath(u"Socios 2025.csv"_s);
        // One row with a name and one without, so the result holds one player and one skipped row.
        // A row that cannot be used does not fail the file.
        QVERIFY(playertest::writeBytes(path, "NOMBRE;LIC.\r\nAna Ruiz;7\r\n;8\r\n"));
        const auto first
            = std::get<PlayerManagerRules::PendingImport>(PlayerManagerRules::readImportFile(path));
        QCOMPARE(first.fileName, u"Socios 2025.csv"_s);
        QCOMPARE(names(first.result.players), QStringList {u"Ana Ruiz"_s});
        QCOMPARE(first.result.skipped.size(), 1);
        const auto second
            = std::get<PlayerManagerRules::PendingImport>(PlayerManagerRules::readImportFile(path));
        // Reading the same file again gives a new id, so two pending imports can be told apart
        // even with equal name and content.
        QVERIFY(first.id != second.id);
    }

    void writingAChosenFile()
    {
        const QString path = m_dir.filePath(u"jugadores.csv"_s);
        // Longer than the new content so that a write without truncation shows: it would leave
        // "new content that is longer..." in the file.
        QVERIFY(playertest::writeBytes(path, "old content that is longer than the new one"));
        QVERIFY(!PlayerManagerRules::writeFile(path, "new"));
        QCOMPARE(playertest::readBytes(path), QByteArray("new"));
        QCOMPARE(PlayerManagerRules::savedNotice(path), u"Guardado jugadores.csv"_s);

        // Missing folders are not created on the way; the write fails and returns a text to show.
        const std::optional<QString> error
            = PlayerManagerRules::writeFile(m_dir.filePath(u"no/such/folder/x.csv"_s), "x");
        QVERIFY(error && !error->isEmpty());
        QCOMPARE(PlayerManagerRules::exportFileName(), u"jugadores.csv"_s);
        QCOMPARE(PlayerManagerRules::templateFileName(), u"plantilla-jugadores.csv"_s);
    }

    // The suggestion is the first letter of the first word, a dot and the second word, so "Ana
    // García López" gives "A. García" and the third word is dropped. Saving needs both names to
    // hold more than blanks.
    void formRules_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("canSave");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<bool>("offered");

        // Nothing is offered here because the short name already equals the suggestion.
        QTest::newRow("both names")
            << u"Ana García López"_s << u"A. García"_s << true << u"A. García"_s << false;
        QTest::newRow("blanks around and between words")
            << u"  Ana   García  López "_s << QString() << false << u"A. García"_s << true;
        // A single word is suggested as it is, without shortening. The newline in the short name
        // counts as blank, so the form cannot be saved yet.
        QTest::newRow("one word") << u"Ana"_s << u" \n"_s << false << u"Ana"_s << true;
        QTest::newRow("no word") << u"   "_s << u"Ana"_s << false << QString() << false;
        // Words are split at spaces alone, so this name is one word and comes back whole, tab
        // included.
        QTest::newRow("tab does not separate")
            << u"Ana\tGarcía"_s << QString() << false << u"Ana\tGarcía"_s << true;
        QTest::newRow("lower-case initial")
            << u"ana garcía"_s << QString() << false << u"a. garcía"_s << true;
        // The initial is two UTF-16 units, A and a combining accent. Taking just the first QChar
        // would lose the accent and suggest "A. Sanz".
        QTest::newRow("composed initial stays whole")
            << u"A\u0301lvaro Sanz"_s << QString() << false << u"A\u0301. Sanz"_s << true;
        QTest::newRow("short name of blanks only")
            << u"Eva Ruiz"_s << u"   "_s << false << u"E. Ruiz"_s << true;
    }

    void formRules()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, displayName);
        QFETCH(bool, canSave);
        QFETCH(QString, suggestion);
        QFETCH(bool, offered);
        PlayerProfile p;
        p.fullName = fullName;
        p.displayName = displayName;
        QCOMPARE(PlayerFormRules::canSave(p), canSave);
        QCOMPARE(PlayerFormRules::suggestedDisplayName(fullName), suggestion);
        QCOMPARE(PlayerFormRules::offeredSuggestion(p).has_value(), offered);
    }

    // Blanks, tabs and newlines go from both ends of the four texts, while the double space inside
    // the full name stays. The id must survive, or saving an edited player would add a second one.
    void theFormHandsBackTrimmedTexts()
    {
        PlayerProfile p = player(u" Ana  García \n"_s, u" 7 "_s, u"\tCTM Norte "_s);
        p.displayName = u" A. García "_s;
        p.status = PlayerStatus::Dhf;
        const PlayerProfile saved = PlayerFormRules::trimmedForSave(p);
        QCOMPARE(saved.fullName, u"Ana  García"_s);
        QCOMPARE(saved.displayName, u"A. García"_s);
        QCOMPARE(saved.license, u"7"_s);
        QCOMPARE(saved.club, u"CTM Norte"_s);
        QCOMPARE(saved.id, p.id);
        QCOMPARE(saved.status, PlayerStatus::Dhf);
        QCOMPARE(PlayerFormRules::statusChoiceText(PlayerStatus::Sum),
                 u"SUM · Superdivisión masculina"_s);
        // A status without a division has no second part here, unlike in the filter menu, where
        // statusEntryText writes "OTROS · Otros".
        QCOMPARE(PlayerFormRules::statusChoiceText(PlayerStatus::Otros), u"OTROS"_s);
    }

    void previewMarksAndCounts()
    {
        auto store
            = storeWith({player(u"María García"_s, u"70123"_s), player(u"Jose Nunez Pena"_s)});
        const QList<PlayerProfile> imported {
            player(u"Otra Persona"_s, u"70123"_s), // a stored licence, another name
            player(u"José Núñez Peña"_s, u"555"_s), // a stored name but for case and accents
            player(u"Luz Mar"_s),
            player(u"luz mar"_s), // matches the row above only, which is not stored
        };
        // Each row is compared with the stored players, not with the other rows. The second "luz
        // mar" is therefore marked new, although an import would merge it into the first.
        const QList<bool> marks = PlayerImportRules::newMarks(*store, imported);
        QCOMPARE(marks, (QList<bool> {false, false, true, true}));
        // Four marks, two true and two false, with the 3 skipped rows passed through as given.
        // Skipped rows are not part of the four.
        QCOMPARE(PlayerImportRules::counts(marks, 3), (PlayerImportRules::Counts {4, 2, 2, 3}));
    }

    // A player's own club wins over the one typed for the whole import. The second value of the
    // cell is true when the text shown is not the player's own, so the view can set it apart.
    void clubCell_data()
    {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("clubForAll");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("secondary");

        QTest::newRow("own club") << u"CTM Norte"_s << u"CTM Sur"_s << u"CTM Norte"_s << false;
        QTest::newRow("club for all, as typed")
            << QString() << u" CTM Sur "_s << u" CTM Sur "_s << true;
        // The typed text is shown untrimmed, so two blanks still count as a text here and the dash
        // appears just when both clubs are empty.
        QTest::newRow("blanks for all are shown") << QString() << u"  "_s << u"  "_s << true;
        QTest::newRow("none") << QString() << QString() << u"—"_s << true;
    }

    void clubCell()
    {
        QFETCH(QString, club);
        QFETCH(QString, clubForAll);
        QFETCH(QString, text);
        QFETCH(bool, secondary);
        QCOMPARE(PlayerImportRules::clubCell(club, clubForAll),
                 (PlayerImportRules::ClubCell {text, secondary}));
    }

    void skippedText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << 1 << u"Filas saltadas: línea 4 (sin nombre)"_s;
        QTest::newRow("eight, no ellipsis")
            << 8
            << u"Filas saltadas: línea 4 (sin nombre), línea 5 (sin nombre), línea 6 (sin nombre), "
               "línea 7 (sin nombre), línea 8 (sin nombre), línea 9 (sin nombre), línea 10 (sin "
               "nombre), línea 11 (sin nombre)"_s;
        QTest::newRow("nine, eight and an ellipsis")
            << 9
            << u"Filas saltadas: línea 4 (sin nombre), línea 5 (sin nombre), línea 6 (sin nombre), "
               "línea 7 (sin nombre), línea 8 (sin nombre), línea 9 (sin nombre), línea 10 (sin "
               "nombre), línea 11 (sin nombre)…"_s;
    }

    void skippedText()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        QList<PlayerCSV::SkippedRow> skipped;
        for (int i = 0; i < count; ++i)
            skipped.append({4 + i, u"sin nombre"_s});
        QCOMPARE(PlayerImportRules::skippedText(skipped), expected);
    }

    void filterMenuTexts()
    {
        using namespace PlayerFilterBarRules;
        PlayerProfile infantil = player(u"Ana"_s);
        infantil.category = PlayerCategory::Infantil;
        infantil.status = PlayerStatus::Sum;
        // The same profile is passed twice and counts twice, so the totals go by list entries and
        // not by id. Bea keeps the default category and is the one under None.
        const MenuCounts counts = MenuCounts::of({infantil, infantil, player(u"Bea"_s)});
        QCOMPARE(counts.count(PlayerCategory::Infantil), 2);
        QCOMPARE(counts.count(PlayerCategory::None), 1);
        QCOMPARE(counts.count(PlayerCategory::Alevin), 0);
        QCOMPARE(counts.count(PlayerStatus::Sum), 2);
        QCOMPARE(categoryEntryText(PlayerCategory::Infantil, 2), u"Infantil  (2)"_s);
        QCOMPARE(statusEntryText(PlayerStatus::Sum, 2), u"SUM · Superdivisión masculina  (2)"_s);
        // An entry nobody matches still gets its text with a zero.
        QCOMPARE(statusEntryText(PlayerStatus::Otros, 0), u"OTROS · Otros  (0)"_s);
    }

    // The lineup has three slots without gaps. Taps fill the next free slot, and removing a player
    // moves the later ones up, so after P, Q and removing slot 0 a tap on R gives Q, R.
    void lineup_data()
    {
        QTest::addColumn<QList<LineupStep>>("steps");
        QTest::addColumn<QStringList>("expected");

        using S = LineupStep;
        QTest::newRow("tap order fills the slots")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"Q"_s}, {S::Tap, u"R"_s}}
            << QStringList {u"P"_s, u"Q"_s, u"R"_s};
        QTest::newRow("a chosen player again changes nothing")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"P"_s}} << QStringList {u"P"_s};
        QTest::newRow("a fourth is refused")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"Q"_s}, {S::Tap, u"R"_s}, {S::Tap, u"S"_s}}
            << QStringList {u"P"_s, u"Q"_s, u"R"_s};
        QTest::newRow("removing the first moves the others up")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"Q"_s}, {S::Tap, u"R"_s}, {S::Remove, {}, 0}}
            << QStringList {u"Q"_s, u"R"_s};
        QTest::newRow("the freed slot takes the next tap last")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"Q"_s}, {S::Remove, {}, 0}, {S::Tap, u"R"_s}}
            << QStringList {u"Q"_s, u"R"_s};
        QTest::newRow("clear") << QList<S> {{S::Tap, u"P"_s}, {S::Clear}} << QStringList {};
        QTest::newRow("same name, another licence, is another player")
            << QList<S> {{S::Tap, u"P"_s}, {S::Tap, u"P'"_s}} << QStringList {u"P"_s, u"P"_s};
    }

    void lineup()
    {
        QFETCH(QList<LineupStep>, steps);
        QFETCH(QStringList, expected);
        QMap<QString, PlayerProfile> players;
        for (const QString &name : {u"P"_s, u"Q"_s, u"R"_s, u"S"_s})
            players.insert(name, player(name, u"1"_s));
        // A copy keeps P's id and name, so the licence alone tells the two apart. The row that
        // expects both in the lineup shows that a player is not recognized by id or name alone.
        PlayerProfile other = players[u"P"_s];
        other.license = u"2"_s;
        players.insert(u"P'"_s, other);

        LineupSelection lineup;
        for (const LineupStep &step : steps) {
            if (step.kind == LineupStep::Tap)
                lineup.addPlayer(players[step.name]);
            else if (step.kind == LineupStep::Remove)
                lineup.removeFromLineup(step.slot);
            else
                lineup.clearSelection();
        }
        QCOMPARE(names(lineup.players()), expected);
        // confirm gives a lineup only with three players in it; with fewer it is empty.
        QCOMPARE(lineup.confirm().has_value(), expected.size() == 3);
        // first() must not be called on an empty list, which is what the "clear" row ends with.
        if (!expected.isEmpty())
            QCOMPARE(lineup.slotOf(lineup.players().first()), 0);
        // Slots count from 0: slot 2 is C with true, and slot 0 is X with false.
        QCOMPARE(LineupSelection::slotLetter(2, true), u"C"_s);
        QCOMPARE(LineupSelection::slotLetter(0, false), u"X"_s);
    }

    // Two players per side are needed to continue. Tapping a chosen row frees it, and a third
    // choice is ignored until one is freed.
    void doublesPairs_data()
    {
        QTest::addColumn<QList<PairStep>>("taps");
        QTest::addColumn<bool>("canContinue");
        QTest::addColumn<QStringList>("home");
        QTest::addColumn<QStringList>("visitor");

        using Side = DoublesPairSelection::Side;
        // Positions 2 and 0 are tapped in that order, yet confirm returns position 0 first: "Ana",
        // then the empty name. Names come back as they were given, blanks included.
        QTest::newRow("lineup order, whatever the tap order")
            << QList<PairStep> {{Side::Home, 2},
                                {Side::Home, 0},
                                {Side::Visitor, 1},
                                {Side::Visitor, 0}}
            << true << QStringList {u"Ana"_s, u""_s} << QStringList {u"Xe"_s, u"Ye"_s};
        QTest::newRow("a third choice is ignored")
            << QList<PairStep> {{Side::Home, 0},
                                {Side::Home, 1},
                                {Side::Home, 2},
                                {Side::Visitor, 0}}
            << false << QStringList {u"Ana"_s, u" Bea "_s} << QStringList {u"Xe"_s};
        QTest::newRow("a tap frees a chosen row")
            << QList<PairStep> {{Side::Home, 0},
                                {Side::Home, 1},
                                {Side::Visitor, 0},
                                {Side::Visitor, 1},
                                {Side::Home, 0}}
            << false << QStringList {u" Bea "_s} << QStringList {u"Xe"_s, u"Ye"_s};
        // Both visitors chosen here are called "Ye", so the choice goes by position. Going by name
        // would make the second tap free the first.
        QTest::newRow("one side never limits the other")
            << QList<PairStep> {{Side::Visitor, 2},
                                {Side::Visitor, 1},
                                {Side::Home, 1},
                                {Side::Home, 2}}
            << true << QStringList {u" Bea "_s, u""_s} << QStringList {u"Ye"_s, u"Ye"_s};
    }

    void doublesPairs()
    {
        QFETCH(QList<PairStep>, taps);
        QFETCH(bool, canContinue);
        QFETCH(QStringList, home);
        QFETCH(QStringList, visitor);
        DoublesPairSelection selection({u"Ana"_s, u" Bea "_s, u""_s}, {u"Xe"_s, u"Ye"_s, u"Ye"_s});
        for (const PairStep &tap : taps)
            selection.toggle(tap.side, tap.position);
        QCOMPARE(selection.canContinue(), canContinue);
        // Called even where canContinue is false: confirm then returns the choices made so far,
        // which the rows with one name on a side rely on.
        const auto [chosenHome, chosenVisitor] = selection.confirm();
        QCOMPARE(chosenHome, home);
        QCOMPARE(chosenVisitor, visitor);
    }

    void doublesRowNames()
    {
        QCOMPARE(DoublesPairSelection::shownName(u" Bea \n"_s, 1), u"Bea"_s);
        // A blank name is replaced by the position counted from 1, so position 2 becomes "Jugador
        // 3". This is for display alone, as confirm keeps the empty text.
        QCOMPARE(DoublesPairSelection::shownName(u"  "_s, 2), u"Jugador 3"_s);
        QCOMPARE(DoublesPairSelection::shownName(QString(), 0), u"Jugador 1"_s);
        // The home side has a single player and cannot reach two choices, so the doubles cannot go
        // on even with both visitors chosen.
        DoublesPairSelection short_({u"Ana"_s}, {u"Xe"_s, u"Ye"_s});
        short_.toggle(DoublesPairSelection::Side::Home, 0);
        short_.toggle(DoublesPairSelection::Side::Visitor, 0);
        short_.toggle(DoublesPairSelection::Side::Visitor, 1);
        QVERIFY(!short_.canContinue());
    }
};

// As the class is declared in this .cpp file, the moc output included below supplies its
// meta-object, through which Qt Test finds the private slots.
VELMORA_TEST_MAIN(TestPlayerRules)
#include "tst_playerrules.moc"
