/*
 * Checks how ScoreboardModel loads, saves and announces its settings, against a real JSON file in
 * a temporary directory. A test puts raw values on disk with store(), opens a model with launch(),
 * and compares what the getters return, gathered by settingsOf(), with a table of defaults or with
 * the raw values. launch() reads the file anew, so a second call plays the part of an application
 * restart. Values must therefore be stored before launch(), and a first model must be closed
 * before the second one opens.
 */
#include "app/HexColor.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include "IsolatedHome.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every setting of the model in the form the store keeps it.
QJsonObject settingsOf(const ScoreboardModel &model)
{
    // A colour without a hex form becomes an empty text here, so it shows up as a difference in a
    // comparison instead of stopping the test.
    const auto hex = [](const QColor &color) { return hexString(color).value_or(QString()); };
    QJsonObject customizations;
    // Each override is flattened to its JSON text. Two snapshots can then be compared entry by
    // entry, although the saved file holds nested objects under this key.
    for (auto it = model.tvCustomizations().cbegin(); it != model.tvCustomizations().cend(); ++it)
        customizations.insert(it.key(), QString::fromUtf8(strictjson::dump(it->toJson())));
    // The keys double as the names used on disk: the table-driven tests store a value under a key
    // and look up the same key here. A new setting needs an entry here and in defaultSettings, a
    // setter call in everySettingSurvivesARestart() and a higher count there.
    return {
        {"startScreenStyle", model.startScreenStyle()},
        {"startScreenTitle", model.startScreenTitle()},
        {"startScreenSubtitle", model.startScreenSubtitle()},
        {"startScreenTime", model.startScreenTime()},
        {"startScreenPhase", model.startScreenPhase()},
        {"startScreenAccent", hex(model.startScreenAccent())},
        {"startScreenShowLogo", model.startScreenShowLogo()},
        {"teamCodeLeft", model.teamCodeLeft()},
        {"teamCodeRight", model.teamCodeRight()},
        {"isDoublesMatch", model.isDoublesMatch()},
        {"showPartialSets", model.showPartialSets()},
        {"overlayColorMode", model.overlayColorMode()},
        {"overlayBackgroundHex", hex(model.overlayBackgroundColor())},
        {"overlayInkHex", hex(model.overlayInkColor())},
        {"overlayStyle", model.overlayStyle()},
        {"shirtColorLeft", hex(model.shirtColorLeft())},
        {"shirtColorRight", hex(model.shirtColorRight())},
        {"overlayBadgeMode", model.overlayBadgeMode()},
        {"flagCountryLeft", model.flagCountryLeft()},
        {"flagCountryRight", model.flagCountryRight()},
        {"selectedImagePath", model.selectedImagePath()},
        {"mediaMode", rawValue(model.mediaMode())},
        {"slideFiles", QJsonArray::fromStringList(model.slideFiles())},
        {"slideSeconds", qint64(model.slideSeconds())},
        {"slideShuffle", model.slideShuffle()},
        {"adsMode", model.adsMode()},
        {"adCorner", model.adCorner()},
        {"adBackgroundPercent", qint64(model.adBackgroundPercent())},
        {"adCornerPercent", qint64(model.adCornerPercent())},
        {"slidesAfterSeconds", qint64(model.slidesAfterSeconds())},
        {"videoPath", model.videoPath()},
        {"videoSound", model.videoSound()},
        {"tvShowLogos", model.tvShowLogos()},
        {"tvShowMatchScore", model.tvShowMatchScore()},
        {"tvShowPointAlerts", model.tvShowPointAlerts()},
        {"tvLayoutMode", rawValue(model.tvLayoutMode())},
        {"generalLayoutMode", rawValue(model.generalLayoutMode())},
        {"tvCustomizations", customizations},
        {"matchFormat", rawValue(model.matchFormat())},
    };
}

// What the getters give on an empty store. The restart test also uses it the other way round, to
// prove that it has moved each setting away from its default.
const QJsonObject defaultSettings {
    {"startScreenStyle", "ettu"},
    {"startScreenTitle", "INICIO DE PARTIDO"},
    {"startScreenSubtitle", ""},
    {"startScreenTime", ""},
    {"startScreenPhase", ""},
    {"startScreenAccent", "#1BA3C1"},
    {"startScreenShowLogo", true},
    {"teamCodeLeft", ""},
    {"teamCodeRight", ""},
    {"isDoublesMatch", false},
    {"showPartialSets", false},
    {"overlayColorMode", "default"},
    {"overlayBackgroundHex", "#0D111A"},
    {"overlayInkHex", "#F4F6FB"},
    {"overlayStyle", "cristal"},
    {"shirtColorLeft", "#D7263D"},
    {"shirtColorRight", "#1B6CF2"},
    {"overlayBadgeMode", "crest"},
    {"flagCountryLeft", "ES"},
    {"flagCountryRight", "PT"},
    {"selectedImagePath", ""},
    {"mediaMode", "imagen"},
    {"slideFiles", QJsonArray()},
    {"slideSeconds", 8},
    {"slideShuffle", false},
    {"adsMode", "manual"},
    {"adCorner", "abajoDer"},
    {"adBackgroundPercent", 0},
    {"adCornerPercent", 100},
    {"slidesAfterSeconds", 12},
    {"videoPath", ""},
    {"videoSound", false},
    {"tvShowLogos", true},
    {"tvShowMatchScore", true},
    {"tvShowPointAlerts", true},
    {"tvLayoutMode", "preset1"},
    {"generalLayoutMode", "led"},
    {"tvCustomizations", QJsonObject()},
    {"matchFormat", "Al mejor de 5"},
};

// One complete override with its eight members. The adjacent raw strings join into a single JSON
// text without line breaks. The rejection rows below are made from it by damaging one member at a
// time.
const QByteArray validCustomization
    = R"({"backgroundMode":"color","backgroundHex":"#112233","nameHex":"#FFFFFF",)"
      R"("pointsHex":"#FFFFFF","setsHex":"#3BE06A","matchHex":"#FFFFFF","accentHex":"#1ED24B",)"
      R"("accent2Hex":"#07110A"})";

// A text that does not parse gives an empty object rather than an error, so a typing mistake in
// the sample would turn the "two designs" row into a failure.
QJsonObject jsonObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Qt Test runs the private slots on one object, so the members outlive a single test. init()
// renews the directory, launch() renews the store, and the clock stays the same throughout.
class TestScoreboardSettings final : public QObject
{
    Q_OBJECT

private:
    // Replacing this pointer deletes the previous directory together with its settings file.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store of the latest launch(). The model writes through it, so after a model is closed
    // the tests can still read here what it saved.
    std::unique_ptr<UserDefaults> m_store;
    ManualClock m_clock;

    // The file does not exist until something is written, which is how the first test can tell
    // that nothing was saved. The path is valid only after init().
    QString storePath() const { return m_dir->filePath(QStringLiteral("settings.json")); }

    // A fresh model on the store as it is on disk: what the next launch sees.
    std::unique_ptr<ScoreboardModel> launch()
    {
        // The assignment destroys the previous store, and a model still working on it would be
        // left without one. Tests that launch twice therefore keep the first model in an inner
        // block.
        m_store = std::make_unique<UserDefaults>(storePath());
        return std::make_unique<ScoreboardModel>(*m_store, &m_clock);
    }

    // Writes through a short-lived store of its own, so the value goes through the file and not
    // through m_store. A store that is already open is not the one changed; the next launch()
    // picks the value up.
    void store(const QString &key, const QJsonValue &value)
    {
        UserDefaults(storePath()).setValue(key, value);
    }

private Q_SLOTS:
    // Runs before each test function and also before each row of a table-driven one, so no row
    // sees the file of the row before.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // The file check comes after the model is built and its settings are read, so it covers both
    // the constructor and the getters. A default written at this point would also hide a legacy
    // key, which counts only while its new key is absent.
    void freshStoreGivesDefaultsAndWritesNothing()
    {
        const auto model = launch();
        // Objects compare by key and value whatever the order of entry, and a key present on one
        // side alone is a difference too.
        QCOMPARE(settingsOf(*model), defaultSettings);
        QVERIFY(!QFile::exists(storePath()));

        // From here on the values are outside settingsOf(): names, score, timers and panels as
        // they stand before a match.
        QCOMPARE(model->teamNameLeft(), QStringLiteral("Local"));
        QCOMPARE(model->teamNameRight(), QStringLiteral("Visitante"));
        QCOMPARE(model->nameLeft(), QStringLiteral("Jugador Local"));
        QCOMPARE(model->nameRight(), QStringLiteral("Jugador Visitante"));
        QCOMPARE(model->currentService(), QStringLiteral("Izquierda"));
        QCOMPARE(model->startingServiceForSet(), QStringLiteral("Izquierda"));
        // Seven empty entries although the default format is best of 5: the list has a fixed room
        // for the longest format and does not follow the chosen one.
        QCOMPARE(model->setsLeft(), QStringList(7, QString()));
        QCOMPARE(model->setsRight(), QStringList(7, QString()));
        QCOMPARE(model->intermedioMode(), IntermedioMode::Hidden);
        QVERIFY(model->showIntermedioMatchScore());
        QVERIFY(!model->overlayEnabled());
        QVERIFY(!model->timeoutRunningSide());
        // The full minute is shown while neither side has a timeout running.
        QCOMPARE(model->timeoutSecondsLeft(), 60);
        QCOMPARE(model->leftLettersSet(), LettersSet::Abc);
        QVERIFY(model->leftLogo().isNull());
        QVERIFY(!model->isTeamEncounter());
        QVERIFY(!model->lastFinishedMatch());
        QVERIFY(!model->adPanelVisible());
        QVERIFY(!model->adManualOverride());
        QCOMPARE(model->setBreakSecondsRemaining(), 0);
        QCOMPARE(model->warmUpSecondsRemaining(), 0);
        // Creating a model must leave nothing waiting on the clock it was given.
        QCOMPARE(m_clock.pendingCount(), 0);
    }

    // Gives each setting a value other than its default, takes a snapshot, closes the model and
    // compares a new one with the snapshot. A setter that forgets to save, or a key read under
    // another name, shows up as a difference.
    void everySettingSurvivesARestart()
    {
        QJsonObject expected;
        {
            // The block ends the first model before launch() replaces the store under it.
            const auto model = launch();
            model->setStartScreenStyle(QStringLiteral("clasica"));
            // The quotation marks must survive being escaped in the JSON file.
            model->setStartScreenTitle(QStringLiteral("Liga \"Norte\""));
            model->setStartScreenSubtitle(QStringLiteral("Jornada 3"));
            model->setStartScreenTime(QStringLiteral("18:30"));
            model->setStartScreenPhase(QStringLiteral("Final"));
            model->setStartScreenAccent(colorFromHex(QStringLiteral("#123456")));
            model->setStartScreenShowLogo(false);
            model->setTeamCodeLeft(QStringLiteral("abc"));
            // The spaces test nothing by themselves: the snapshot is read back from the model, so
            // what counts is that the restart gives the same text as the running model.
            model->setTeamCodeRight(QStringLiteral(" xyz "));
            model->setIsDoublesMatch(true);
            model->setShowPartialSets(true);
            model->setOverlayColorMode(QStringLiteral("custom"));
            model->setOverlayBackgroundColor(colorFromHex(QStringLiteral("#010203")));
            model->setOverlayInkColor(colorFromHex(QStringLiteral("#FEFDFC")));
            model->setOverlayStyle(QStringLiteral("neon"));
            model->setShirtColorLeft(colorFromHex(QStringLiteral("#00FF00")));
            model->setShirtColorRight(colorFromHex(QStringLiteral("#FF00FF")));
            model->setOverlayBadgeMode(QStringLiteral("flag,shirt"));
            model->setFlagCountryLeft(QStringLiteral("FR"));
            model->setFlagCountryRight(QStringLiteral("DE"));
            model->setSelectedImagePath(QStringLiteral("/tmp/imagen.png"));
            model->setMediaMode(MediaMode::Video);
            model->setSlideFiles({QStringLiteral("A.png"), QStringLiteral("B.jpg")});
            // Zero is a value of its own and must not come back as the default of 8.
            model->setSlideSeconds(0);
            model->setSlideShuffle(true);
            model->setAdsMode(QStringLiteral("auto"));
            model->setAdCorner(QStringLiteral("arribaIzq"));
            // The percentages must lie inside the ranges applied on loading, 0 to 100 here and 50
            // to 180 for the corner. With 250 instead of 40 the restarted model would give 100 and
            // the comparison would fail.
            model->setAdBackgroundPercent(40);
            model->setAdCornerPercent(150);
            model->setSlidesAfterSeconds(30);
            model->setVideoPath(QStringLiteral("/tmp/video.mp4"));
            model->setVideoSound(true);
            model->setTvShowLogos(false);
            model->setTvShowMatchScore(false);
            model->setTvShowPointAlerts(false);
            model->setTvLayoutMode(TVLayoutMode::Preset3);
            model->setGeneralLayoutMode(GeneralLayoutMode::Retro);
            // A copy is edited and handed back whole; changing it does not touch the model until
            // setTvCustomizations().
            auto customizations = model->tvCustomizations();
            customizations.insert(
                QStringLiteral("preset2"),
                TVThemeCustomization::fromJson(strictjson::parse(validCustomization)));
            model->setTvCustomizations(customizations);
            // The setter above changes memory only. Without this call the restarted model would
            // have no "preset2" entry.
            model->saveCustomizations();
            model->setMatchFormat(MatchFormat::BestOf7);
            expected = settingsOf(*model);
        }
        // Guards the table itself: a key entered twice in settingsOf() would collapse into one and
        // lower the count.
        QCOMPARE(expected.size(), 39);
        // A setting left at its default would pass the restart comparison even if it were never
        // saved. The message names the key that was forgotten.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(it.value() != defaultSettings.value(it.key()), qPrintable(it.key()));

        // From here the values can come only from the file, because launch() opens a new store.
        const auto restarted = launch();
        QCOMPARE(settingsOf(*restarted), expected);
    }

    // Each row stores one raw value and gives what the getter must return. Together they fix the
    // difference between a value of the wrong type, which falls back to the default, and one of
    // the right type but out of range, which is clamped where a range applies.
    void storedValuesAreReadByTheirRules_data()
    {
        // A value streamed into a row must have exactly the type of its column, hence the explicit
        // QJsonValue around numbers and texts.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QJsonValue>("reads");

        QTest::newRow("background above range")
            << "adBackgroundPercent" << QJsonValue(150) << QJsonValue(100);
        QTest::newRow("background below range")
            << "adBackgroundPercent" << QJsonValue(-3) << QJsonValue(0);
        // The text would be a valid 50 if it were converted, so the 0 proves that it is ignored.
        QTest::newRow("background as text")
            << "adBackgroundPercent" << QJsonValue("50") << QJsonValue(0);
        // The corner size has a lower bound above zero: 20 is raised to 50, and in the next row
        // 999 is cut to 180.
        QTest::newRow("corner below range")
            << "adCornerPercent" << QJsonValue(20) << QJsonValue(50);
        QTest::newRow("corner above range")
            << "adCornerPercent" << QJsonValue(999) << QJsonValue(180);
        // 120 lies inside the range, so the result of 100 can only be the default and not a
        // clamped number.
        QTest::newRow("corner as text")
            << "adCornerPercent" << QJsonValue("120") << QJsonValue(100);
        QTest::newRow("slide seconds zero kept")
            << "slideSeconds" << QJsonValue(0) << QJsonValue(0);
        // A fraction is not rounded to 2 or 3; the whole value is dropped in favour of the
        // default.
        QTest::newRow("slide seconds fraction")
            << "slideSeconds" << QJsonValue(2.5) << QJsonValue(8);
        QTest::newRow("slide seconds digits text")
            << "slideSeconds" << QJsonValue("9") << QJsonValue(8);
        // Unlike the percentages, this number has no range on loading, so even a negative one is
        // passed on.
        QTest::newRow("wait not clamped")
            << "slidesAfterSeconds" << QJsonValue(-4) << QJsonValue(-4);
        QTest::newRow("unknown media mode")
            << "mediaMode" << QJsonValue("foto") << QJsonValue("imagen");
        // The modes are known by their text. A number is not taken as a position in the
        // enumeration.
        QTest::newRow("media mode as number")
            << "mediaMode" << QJsonValue(2) << QJsonValue("imagen");
        QTest::newRow("known media mode")
            << "mediaMode" << QJsonValue("pase") << QJsonValue("pase");
        QTest::newRow("unknown design")
            << "tvLayoutMode" << QJsonValue("preset9") << QJsonValue("preset1");
        QTest::newRow("encounter design")
            << "generalLayoutMode" << QJsonValue("arena") << QJsonValue("arena");
        // Names are compared with their case: "arena" is accepted in the row above, "Arena" falls
        // back to "led".
        QTest::newRow("encounter design case")
            << "generalLayoutMode" << QJsonValue("Arena") << QJsonValue("led");
        QTest::newRow("unknown format")
            << "matchFormat" << QJsonValue("Al mejor de 9") << QJsonValue("Al mejor de 5");
        QTest::newRow("format best of 3")
            << "matchFormat" << QJsonValue("Al mejor de 3") << QJsonValue("Al mejor de 3");
        // A text that is no colour gives black and not the default. The default returns only when
        // the stored value is no text at all, as in the row with the number 5.
        QTest::newRow("accent unreadable is black")
            << "startScreenAccent" << QJsonValue("zz") << QJsonValue("#000000");
        // The leading # is optional on reading and the case is free; hexString() gives back the
        // uniform form.
        QTest::newRow("accent lower case")
            << "startScreenAccent" << QJsonValue("1ba3c1") << QJsonValue("#1BA3C1");
        QTest::newRow("accent not a text")
            << "startScreenAccent" << QJsonValue(5) << QJsonValue("#1BA3C1");
        // Of eight digits the first two are left out of the colour, so 80AABBCC reads as AABBCC.
        QTest::newRow("ink with eight digits")
            << "overlayInkHex" << QJsonValue("#80AABBCC") << QJsonValue("#AABBCC");
        // The strict settings in these rows default to true, so a text or number that was
        // converted to false would be noticed.
        QTest::newRow("strict Boolean from text")
            << "startScreenShowLogo" << QJsonValue("false") << QJsonValue(true);
        QTest::newRow("strict Boolean from number")
            << "tvShowLogos" << QJsonValue(0) << QJsonValue(true);
        // A real false is honoured, which shows that the two rows above return the default and not
        // a fixed true.
        QTest::newRow("strict Boolean false")
            << "tvShowMatchScore" << QJsonValue(false) << QJsonValue(false);
        // The lenient settings default to false and do accept texts and numbers, so a true here
        // must come from converting the stored value.
        QTest::newRow("lenient Boolean from yes")
            << "isDoublesMatch" << QJsonValue("yes") << QJsonValue(true);
        QTest::newRow("lenient Boolean from number")
            << "showPartialSets" << QJsonValue(1) << QJsonValue(true);
        QTest::newRow("lenient Boolean from no")
            << "slideShuffle" << QJsonValue("no") << QJsonValue(false);
        // A leading space and zeros do not make the text false: a non-zero digit follows them.
        QTest::newRow("lenient Boolean from zero text")
            << "videoSound" << QJsonValue(" 007") << QJsonValue(true);
        QTest::newRow("text not a text")
            << "startScreenTitle" << QJsonValue(42) << QJsonValue("INICIO DE PARTIDO");
        // One entry of the wrong type discards the whole list, including the valid "a.png" before
        // it.
        QTest::newRow("slide list with a number")
            << "slideFiles" << QJsonValue(QJsonArray {"a.png", 3}) << QJsonValue(QJsonArray());
        QTest::newRow("slide list as text")
            << "slideFiles" << QJsonValue("a.png") << QJsonValue(QJsonArray());
    }

    void storedValuesAreReadByTheirRules()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        QFETCH(QJsonValue, reads);
        // The value must be on disk before the model is created, because the settings are read at
        // that point.
        store(key, stored);
        const auto model = launch();
        // The row's key picks one entry from the full snapshot, so a single body serves settings
        // of different types.
        QCOMPARE(settingsOf(*model).value(key), reads);
        // Reading never rewrites the stored value.
        QCOMPARE(m_store->value(key), stored);
    }

    void legacyKeysAreReadWhileTheNewOnesAreAbsent_data()
    {
        QTest::addColumn<QString>("legacyKey");
        QTest::addColumn<QJsonValue>("legacy");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("reads");

        // An undefined value stands for a key that is not there. Storing it leaves the key absent,
        // and reading the key afterwards gives undefined again.
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("shirts on")
            << "overlayShowShirts" << QJsonValue(true) << "overlayBadgeMode" << absent << "shirt";
        // "crest" is also the default, so this row shows that an old false does not switch on
        // another badge.
        QTest::newRow("shirts off")
            << "overlayShowShirts" << QJsonValue(false) << "overlayBadgeMode" << absent << "crest";
        // The old key would give "shirt"; the new one decides as soon as it is present.
        QTest::newRow("shirts on, new key wins")
            << "overlayShowShirts" << QJsonValue(true) << "overlayBadgeMode" << QJsonValue("flag")
            << "flag";
        QTest::newRow("breaks on")
            << "slidesInBreaks" << QJsonValue(true) << "adsMode" << absent << "auto";
        QTest::newRow("breaks off")
            << "slidesInBreaks" << QJsonValue(false) << "adsMode" << absent << "manual";
        QTest::newRow("breaks on, new key wins") << "slidesInBreaks" << QJsonValue(true)
                                                 << "adsMode" << QJsonValue("manual") << "manual";
    }

    void legacyKeysAreReadWhileTheNewOnesAreAbsent()
    {
        QFETCH(QString, legacyKey);
        QFETCH(QJsonValue, legacy);
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        QFETCH(QString, reads);
        // Two separate stores write one after the other. The second opens the file left by the
        // first, so both keys are there at launch.
        store(legacyKey, legacy);
        store(key, stored);
        const auto model = launch();
        QCOMPARE(settingsOf(*model).value(key).toString(), reads);
        // The derived value is not written at creation; the legacy key stays.
        QCOMPARE(m_store->value(key), stored);
        QCOMPARE(m_store->value(legacyKey), legacy);
    }

    // The old true is read as "shirt", and adding "flag" saves "flag,shirt" under the new key. The
    // old key is then turned to false: if it still counted, the last launch would give "crest".
    void firstChangeMovesALegacySettingToItsNewKey()
    {
        store(QStringLiteral("overlayShowShirts"), true);
        {
            const auto model = launch();
            // The setter starts from the value derived from the old key, so the shirt badge is
            // kept and not replaced by the flag.
            model->setBadge(QStringLiteral("flag"), true);
            QCOMPARE(model->overlayBadgeMode(), QStringLiteral("flag,shirt"));
        }
        QCOMPARE(m_store->value(QStringLiteral("overlayBadgeMode")), QJsonValue("flag,shirt"));
        // The first model is closed by now. m_store does not take part in this write and is
        // replaced by the launch() on the next line.
        store(QStringLiteral("overlayShowShirts"), false);
        QCOMPARE(launch()->overlayBadgeMode(), QStringLiteral("flag,shirt"));
    }

    // The range of 0 to 100 belongs to loading and not to the setter: 250 stays 250 in the running
    // model and in the file, and becomes 100 after the restart.
    void writingKeepsTheAssignedValueAndTheNextLaunchClamps()
    {
        {
            const auto model = launch();
            model->setAdBackgroundPercent(250);
            QCOMPARE(model->adBackgroundPercent(), 250);
        }
        QCOMPARE(m_store->value(QStringLiteral("adBackgroundPercent")), QJsonValue(250));
        QCOMPARE(launch()->adBackgroundPercent(), 100);
    }

    // The running model keeps the invalid colour, but the file gets the default's hex text, so the
    // session and the next launch differ on purpose of the assertions below.
    void aColourWithoutRgbFormIsStoredAsItsDefault()
    {
        {
            const auto model = launch();
            model->setShirtColorLeft(QColor());
            QVERIFY(!model->shirtColorLeft().isValid());
        }
        QCOMPARE(m_store->value(QStringLiteral("shirtColorLeft")), QJsonValue("#D7263D"));
    }

    // The rows differ in one damaged member each. A single bad entry is enough to make the whole
    // set count as absent.
    void designOverridesAreReadWholeOrNotAtAll_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<int>("entries");

        const QJsonObject valid = jsonObject(validCustomization);
        QJsonObject missingMember = valid;
        missingMember.remove(QStringLiteral("accent2Hex"));
        QJsonObject unknownMode = valid;
        unknownMode.insert(QStringLiteral("backgroundMode"), QStringLiteral("video"));
        QJsonObject numberColour = valid;
        numberColour.insert(QStringLiteral("nameHex"), 255);

        QTest::newRow("two designs")
            << QJsonValue(QJsonObject {{"preset1", valid}, {"preset4", valid}}) << 2;
        // The intact "preset1" is lost together with the incomplete "preset2": the expected size
        // is 0 and not 1.
        QTest::newRow("one entry lacks a member")
            << QJsonValue(QJsonObject {{"preset1", valid}, {"preset2", missingMember}}) << 0;
        QTest::newRow("unknown background mode")
            << QJsonValue(QJsonObject {{"preset1", unknownMode}}) << 0;
        QTest::newRow("colour as a number")
            << QJsonValue(QJsonObject {{"preset1", numberColour}}) << 0;
        QTest::newRow("not an object") << QJsonValue(QStringLiteral("e30=")) << 0;
    }

    void designOverridesAreReadWholeOrNotAtAll()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(int, entries);
        store(QStringLiteral("tvCustomizations"), stored);
        const auto model = launch();
        QCOMPARE(model->tvCustomizations().size(), entries);
        // The row that expects entries contains "preset4" with the sample colours. A new row with
        // entries must contain it as well, or these checks will fail.
        if (entries > 0) {
            QCOMPARE(model->themeCustomization(TVLayoutMode::Preset4).backgroundMode,
                     ProjectorBackgroundMode::Color);
            QCOMPARE(model->themeCustomization(TVLayoutMode::Preset4).backgroundHex,
                     QStringLiteral("#112233"));
        }
    }

    // Setting the same value again must stay silent: two calls with "Open" give one signal. The
    // format is set to the default it already has, so it gives none and leaves no key behind.
    void aChangeIsAnnouncedOnceAndWrittenAtOnce()
    {
        const auto model = launch();
        QSignalSpy titleSpy(model.get(), &ScoreboardModel::startScreenTitleChanged);
        QSignalSpy nameSpy(model.get(), &ScoreboardModel::nameLeftChanged);
        QSignalSpy formatSpy(model.get(), &ScoreboardModel::matchFormatChanged);

        model->setStartScreenTitle(QStringLiteral("Open"));
        model->setStartScreenTitle(QStringLiteral("Open"));
        model->setNameLeft(QStringLiteral("Ana"));
        model->setNameLeft(QStringLiteral("Ana"));
        model->setMatchFormat(MatchFormat::BestOf5);
        QCOMPARE(titleSpy.count(), 1);
        QCOMPARE(nameSpy.count(), 1);
        QCOMPARE(formatSpy.count(), 0);

        // A second store opened while the model is still alive sees the title, so saving does not
        // wait for the model to close.
        const UserDefaults onDisk(storePath());
        QCOMPARE(onDisk.value(QStringLiteral("startScreenTitle")), QJsonValue("Open"));
        // The player's name is announced like a setting but is not kept in the store.
        QVERIFY(!onDisk.contains(QStringLiteral("nameLeft")));
        QVERIFY(!onDisk.contains(QStringLiteral("matchFormat")));
    }

    // Changing the overrides is announced at once, yet the file has no such key until
    // saveCustomizations() is called.
    void designOverridesAreWrittenOnlyBySave()
    {
        const auto model = launch();
        auto customizations = model->tvCustomizations();
        customizations.insert(QStringLiteral("preset1"),
                              ScoreboardModel::builtInCustomization(TVLayoutMode::Preset1));
        QSignalSpy spy(model.get(), &ScoreboardModel::tvCustomizationsChanged);
        model->setTvCustomizations(customizations);
        QCOMPARE(spy.count(), 1);
        // A temporary store reads the file itself, so a value held only in memory cannot satisfy
        // the check.
        QVERIFY(!UserDefaults(storePath()).contains(QStringLiteral("tvCustomizations")));
        model->saveCustomizations();
        const QJsonValue saved
            = UserDefaults(storePath()).value(QStringLiteral("tvCustomizations"));
        // On disk the overrides are objects within an object, keyed first by design and then by
        // member.
        QCOMPARE(saved.toObject()
                     .value(QStringLiteral("preset1"))
                     .toObject()
                     .value(QStringLiteral("pointsHex")),
                 QJsonValue("#FFFFFF"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
VELMORA_TEST_MAIN(TestScoreboardSettings)
#include "tst_scoreboardsettings.moc"
