/*
 * Checks the values the projector screen is drawn from: the points, server, partial sets and
 * alerts of each side, the theme, and the fonts. Tests on match data build a fresh Source, set its
 * model and engine by hand, and then read one ProjectorData from the pair, so no state passes from
 * one case to the next. The theme tests go through ProjectorTheme, either directly or from a
 * model, and the font tests look at the faces ProjectorFonts hands out. Tables in the _data slots
 * feed the slot of the same name, which Qt Test runs once for each row.
 */
#include "ProjectorSamples.h"

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/ScoreEngine.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorFonts.h"
#include "projector/ProjectorTheme.h"

#include "IsolatedHome.h"

#include <QFontInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace projectortest;

namespace {

// A model and an engine (not saving) whose states the cases set by hand.
struct Source
{
    // The engine starts from a default session, so whatever a case does not set, such as the match
    // format, keeps its default.
    Source()
        : defaults(dir.filePath(QStringLiteral("settings.json")))
        , model(defaults, &clock)
        , engine(ScoreSessionState {}, false)
    { }

    // Replaces only the current match and puts the rest of the session back as it was. A case that
    // needs another match format has to write the session itself, as mirroring() does.
    void setMatch(const ScoreSingleMatchState &match)
    {
        ScoreSessionState state = engine.state();
        state.currentMatch = match;
        engine.setState(state);
    }

    // Works from the model and engine as they stand at the call, so everything must be set before
    // it. Passing true asks for the mirrored view.
    ProjectorData data(bool swapped = false) const
    {
        return ProjectorData::fromModel(model, engine, swapped);
    }

    // The order of these members matters, because they are built from top to bottom: the folder
    // must exist before the settings path is made in it, and the settings and clock before the
    // model that receives them. Destruction runs the other way, so the model goes before the clock
    // it was given a pointer to.
    QTemporaryDir dir;
    ManualClock clock;
    UserDefaults defaults;
    ScoreboardModel model;
    ScoreEngine engine;
};

// Builds a match whose set counts come from its history, so the two cannot disagree. The points
// are the live ones of the set under way, and are not checked against the state or the history.
ScoreSingleMatchState match(ScoreMatchState state, int64_t left, int64_t right,
                            QList<ScoreSetScore> history = {},
                            std::optional<ScorePendingSetResult> pending = std::nullopt)
{
    ScoreSingleMatchState m;
    m.state = state;
    m.pointsLeft = left;
    m.pointsRight = right;
    m.setHistory = history;
    m.setsLeft = 0;
    m.setsRight = 0;
    // The conditional picks the counter itself, which is then raised by one: {11, 9} and {4, 11}
    // give one set each. A level set would count for the right, so a history should hold only sets
    // with a winner.
    for (const ScoreSetScore &set : history)
        (set.left > set.right ? m.setsLeft : m.setsRight) += 1;
    m.pendingSetResult = pending;
    return m;
}

} // namespace

// Qt Test needs the type declared before it can be a data column. The macro specialises a Qt
// template, so it must stand at global scope, outside the unnamed namespace, and ahead of the
// first use.
Q_DECLARE_METATYPE(ScoreSingleMatchState)

class TestProjectorData final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a match and the model's service text, then the points and the serving mark
    // expected on both sides.
    void pointsAndService_data()
    {
        QTest::addColumn<ScoreSingleMatchState>("state");
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("leftServes");
        QTest::addColumn<bool>("rightServes");
        const QList<ScoreSetScore> oneSet {{11, 8}};
        // Between sets the live points are 0–0, yet 11–8 from the end of the history is expected.
        // Neither side serves, although the service text names the left.
        QTest::newRow("set break: the last set, no server")
            << match(ScoreMatchState::BetweenSets, 0, 0, oneSet) << "Izquierda" << 11 << 8 << false
            << false;
        // A finished set still waiting in pendingSetResult is not in the history, and the match is
        // still in progress, so the live 11–8 and the server stay.
        QTest::newRow("pending set: live points and server")
            << match(ScoreMatchState::InProgress, 11, 8, {},
                     ScorePendingSetResult {ScoreSide::Left, {11, 8}})
            << "Derecha" << 11 << 8 << false << true;
        // The same history as in the first row, but with the match in progress: the live 0–0 wins
        // over the last set's 11–8.
        QTest::newRow("next set started") << match(ScoreMatchState::InProgress, 0, 0, oneSet)
                                          << "Derecha" << 0 << 0 << false << true;
        QTest::newRow("capital Izquierda")
            << match(ScoreMatchState::InProgress, 3, 2) << "Izquierda" << 3 << 2 << true << false;
        QTest::newRow("lower-case derecha")
            << match(ScoreMatchState::InProgress, 3, 2) << "derecha" << 3 << 2 << false << true;
        QTest::newRow("empty service")
            << match(ScoreMatchState::InProgress, 3, 2) << "" << 3 << 2 << false << false;
        // BetweenSets with an empty history has no last set to show, so the live 4–4 and the
        // server are expected. The state alone does not decide it.
        QTest::newRow("not started, nothing played")
            << match(ScoreMatchState::BetweenSets, 4, 4) << "Izquierda" << 4 << 4 << true << false;
    }

    void pointsAndService()
    {
        QFETCH(ScoreSingleMatchState, state);
        QFETCH(QString, service);
        Source source;
        source.setMatch(state);
        source.model.setCurrentService(service);
        const ProjectorData data = source.data();
        // QTEST needs a value of exactly the column's type, hence the casts to int.
        QTEST(int(data.left.points), "left");
        QTEST(int(data.right.points), "right");
        QTEST(data.left.isServing, "leftServes");
        QTEST(data.right.isServing, "rightServes");
        QCOMPARE(data.left.setsWon, state.setsLeft);
    }

    void partials_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("kept");
        // Blank covers more than the empty string: spaces, a tab, and the no-break and em spaces
        // are dropped too.
        QTest::newRow("blanks dropped")
            << QStringList {QStringLiteral("11"), QString(), QStringLiteral("   "),
                            QStringLiteral("\t"), QStringLiteral("\u00A0\u2003")}
            << QStringList {QStringLiteral("11")};
        // A lone newline does not count as blank and stays, unlike the tab in the row above. The
        // leading space of " 11" stays as well, since the filter picks entries without changing
        // them.
        QTest::newRow("kept untrimmed, in order")
            << QStringList {QStringLiteral(" 11"), QStringLiteral("9"), QStringLiteral("\n")}
            << QStringList {QStringLiteral(" 11"), QStringLiteral("9"), QStringLiteral("\n")};
    }

    void partials()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, kept);
        // The filter is tried alone first, then through the model, so a failure tells which of the
        // two steps is wrong.
        QCOMPARE(ProjectorSide::nonBlankPartials(entries), kept);

        Source source;
        source.model.setSetsLeft(entries);
        source.model.setSetsRight({QStringLiteral("7"), QString()});
        const ProjectorData data = source.data();
        QCOMPARE(data.left.partials, kept);
        // Each side carries its rival's partials beside its own, filtered the same way: the
        // right's {"7", ""} arrives as {"7"} on both sides.
        QCOMPARE(data.left.rivalPartials, QStringList {QStringLiteral("7")});
        QCOMPARE(data.right.partials, QStringList {QStringLiteral("7")});
        QCOMPARE(data.right.rivalPartials, kept);
    }

    // The mirrored view exchanges the two whole sides and turns the side-bearing values round.
    void mirroring()
    {
        Source source;
        ScoreboardModel &m = source.model;
        m.setNameLeft(QStringLiteral("Ana"));
        m.setNameRight(QStringLiteral("Bea"));
        m.setSetsLeft({QStringLiteral("11"), QStringLiteral("4")});
        m.setSetsRight({QStringLiteral("9"), QStringLiteral("11")});
        m.setCurrentService(QStringLiteral("Izquierda"));
        m.setYellowCardsRight(1);
        m.setRedCardLeft(true);
        m.setTimeoutRightActive(true);
        m.setLeftLogo(shield(Qt::red, Qt::yellow, QSize(20, 24)));
        m.setTeamNameLeft(QStringLiteral("Norte"));
        m.setTeamNameRight(QStringLiteral("Sur"));
        m.setMatchesWonLeft(2);
        m.setMatchesWonRight(3);
        m.setTimeoutRunningSide(ScoreSide::Right);
        m.setTimeoutSecondsLeft(37);
        // Match point for the model's left side: 10–8 in the deciding set of a best of 3.
        ScoreSessionState state = source.engine.state();
        state.matchFormat = ScoreMatchFormat::BestOf3;
        // One set each makes this the third and last set of the three, so a point to 11–8 would
        // win the match.
        state.currentMatch = match(ScoreMatchState::InProgress, 10, 8, {{11, 9}, {4, 11}});
        source.engine.setState(state);

        const ProjectorData normal = source.data(false);
        const ProjectorData swapped = source.data(true);
        QCOMPARE(normal.left.name, QStringLiteral("Ana"));
        // Whole sides are compared, so the names, cards, logo and team values set above need not
        // be checked one by one. The name check before it fixes which side is which in the normal
        // view.
        QCOMPARE(swapped.left, normal.right);
        QCOMPARE(swapped.right, normal.left);
        // An optional that holds false is not an empty one: a timeout is running, and it is on the
        // right.
        QCOMPARE(normal.timeoutOnLeft, std::optional<bool>(false));
        QCOMPARE(swapped.timeoutOnLeft, std::optional<bool>(true));
        QVERIFY(normal.pointAlert.has_value());
        QCOMPARE(normal.pointAlert->kind, ScorePointAlertKind::Match);
        QCOMPARE(normal.pointAlert->onLeft, true);
        // onLeft means the left of the view, not of the model: the same match point moves to the
        // other side when swapped.
        QCOMPARE(swapped.pointAlert->onLeft, false);
        QCOMPARE(swapped.timeoutSeconds, 37);
    }

    void switches_data()
    {
        QTest::addColumn<bool>("teamEncounter");
        QTest::addColumn<bool>("tvShowMatchScore");
        QTest::addColumn<bool>("tvShowPointAlerts");
        QTest::addColumn<bool>("showMatchScore");
        // The alert kind is held as a number so that -1 can stand for no alert at all.
        QTest::addColumn<int>("alert");
        // The count needs both the switch and a team encounter, so it stays hidden here with the
        // switch on. Outside an encounter the same score is a match point, not an encounter point.
        QTest::newRow("quick match hides the match count")
            << false << true << true << false << int(ScorePointAlertKind::Match);
        QTest::newRow("encounter shows it, encounter point")
            << true << true << true << true << int(ScorePointAlertKind::Encounter);
        QTest::newRow("count switched off")
            << true << false << true << false << int(ScorePointAlertKind::Encounter);
        QTest::newRow("alerts switched off") << true << true << false << true << -1;
    }

    void switches()
    {
        QFETCH(bool, teamEncounter);
        QFETCH(bool, tvShowMatchScore);
        QFETCH(bool, tvShowPointAlerts);
        QFETCH(int, alert);
        Source source;
        source.model.setIsTeamEncounter(teamEncounter);
        source.model.setTvShowMatchScore(tvShowMatchScore);
        source.model.setTvShowPointAlerts(tvShowPointAlerts);
        // These two switches are the same for every row, and the checks below expect them to come
        // through unchanged.
        source.model.setTvShowLogos(false);
        source.model.setShowPartialSets(true);
        // 3–2 in matches and match point in the deciding set: the fourth win takes the
        // encounter.
        source.model.setMatchesWonLeft(3);
        source.model.setMatchesWonRight(2);
        // The history gives two sets each, so 10–7 is in the fifth set. setMatch() leaves the
        // match format alone, so the match point relies on the default format of a new session.
        source.setMatch(
            match(ScoreMatchState::InProgress, 10, 7, {{11, 5}, {5, 11}, {11, 9}, {9, 11}}));
        const ProjectorData data = source.data();
        QTEST(data.showMatchScore, "showMatchScore");
        QCOMPARE(data.showLogos, false);
        QCOMPARE(data.showPartials, true);
        QCOMPARE(data.pointAlert.has_value(), alert >= 0);
        // With -1 expected the optional is empty, and reading its kind would be undefined
        // behaviour.
        if (alert >= 0)
            QCOMPARE(int(data.pointAlert->kind), alert);
    }

    void shortName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        // With a single word there is nothing to shorten: the text is only upper-cased, and its
        // outer spaces stay.
        QTest::newRow("one word keeps its spaces") << " ana "
                                                   << " ANA ";
        QTest::newRow("two words, several spaces") << "ana   garcía"
                                                   << "A. GARCÍA";
        QTest::newRow("five words: first initial, last word") << "josé luis de la fuente"
                                                              << "J. FUENTE";
        QTest::newRow("accented initial") << "álvaro pérez"
                                          << "Á. PÉREZ";
        // The initial is a whole visible character, not one QChar: here it is the letter e
        // followed by U+0301, and cutting after the first unit would lose the accent.
        QTest::newRow("combining accent stays with its letter")
            << QStringLiteral("e\u0301lodie roux") << QStringLiteral("E\u0301. ROUX");
        // The flag is two code points of two UTF-16 units each, so the initial is four QChars
        // long.
        QTest::newRow("flag is one character")
            << QStringLiteral("🇪🇸 ana") << QStringLiteral("🇪🇸. ANA");
        // Upper-casing may lengthen the text: ß becomes SS, so six letters turn into seven.
        QTest::newRow("full upper-casing") << "straße"
                                           << "STRASSE";
        QTest::newRow("empty") << ""
                               << "";
    }

    void shortName()
    {
        QFETCH(QString, name);
        ProjectorSide side;
        side.name = name;
        QTEST(side.shortName(), "shortName");
    }

    void theme_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<int>("drawn");
        // Image mode with no picture falls back to the original background, while the other two
        // rows keep the mode they ask for.
        QTest::newRow("image without picture") << int(ProjectorBackgroundMode::Image) << false
                                               << int(ProjectorBackgroundMode::Original);
        QTest::newRow("image with picture")
            << int(ProjectorBackgroundMode::Image) << true << int(ProjectorBackgroundMode::Image);
        QTest::newRow("color") << int(ProjectorBackgroundMode::Color) << false
                               << int(ProjectorBackgroundMode::Color);
    }

    void theme()
    {
        QFETCH(int, mode);
        QFETCH(bool, picture);
        TVThemeCustomization custom = ScoreboardModel::builtInCustomization(TVLayoutMode::Preset3);
        custom.backgroundMode = ProjectorBackgroundMode(mode);
        custom.accentHex = QStringLiteral("#abc");
        // A null QImage is how the theme is told that there is no picture.
        const ProjectorTheme theme(TVLayoutMode::Preset3, custom,
                                   picture ? hallPicture() : QImage());
        QTEST(int(theme.backgroundMode), "drawn");
        QCOMPARE(theme.layout, TVLayoutMode::Preset3);
        // A short colour text reads as a smaller number: three digits fill green and blue.
        QCOMPARE(theme.accent, QColor(0x00, 0x0A, 0xBC));
        QCOMPARE(theme.points, QColor(Qt::white));
    }

    // The window asks the model for its picture only in image mode, and shows the built-in
    // background when there is none.
    void themeForModel()
    {
        Source source;
        source.model.setTvLayoutMode(TVLayoutMode::Preset1);
        ProjectorTheme theme = ProjectorTheme::forModel(source.model);
        QCOMPARE(theme.accent2, QColor(0x07, 0x11, 0x0A));
        // This has to be checked before the switch to image mode below, after which the list names
        // preset1.
        QVERIFY(source.model.missingBackgrounds().isEmpty());

        TVThemeCustomization custom = source.model.themeCustomization(TVLayoutMode::Preset1);
        custom.backgroundMode = ProjectorBackgroundMode::Image;
        source.model.setTvCustomizations({{QStringLiteral("preset1"), custom}});
        theme = ProjectorTheme::forModel(source.model);
        QCOMPARE(theme.backgroundMode, ProjectorBackgroundMode::Original);
        QVERIFY(source.model.missingBackgrounds().contains(QStringLiteral("preset1")));
    }

    void accentCaptions_data()
    {
        // The layout travels as its number, 0 for preset1 up to 3 for preset4, and is cast back in
        // the test. Reordering TVLayoutMode would pair the captions with the wrong layouts.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("accent2");
        QTest::newRow("preset1") << 0 << "Color de las bandas"
                                 << "Inicio de las bandas";
        QTest::newRow("preset2") << 1 << "Marco izquierdo"
                                 << "Marco derecho";
        QTest::newRow("preset3") << 2 << "Neón izquierdo"
                                 << "Neón derecho";
        QTest::newRow("preset4") << 3 << "Marco y franja"
                                 << "Degradado del fondo";
    }

    void accentCaptions()
    {
        QFETCH(int, layout);
        QTEST(accentColorLabel(TVLayoutMode(layout)), "accent");
        QTEST(accent2ColorLabel(TVLayoutMode(layout)), "accent2");
    }

    void condensedFaces_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("face");
        QTest::newRow("heavy") << int(FontWeight::Heavy) << int(CondensedFace::Heavy);
        QTest::newRow("black") << int(FontWeight::Black) << int(CondensedFace::Heavy);
        QTest::newRow("semibold") << int(FontWeight::Semibold) << int(CondensedFace::DemiBold);
        QTest::newRow("medium") << int(FontWeight::Medium) << int(CondensedFace::Medium);
        QTest::newRow("regular asks for medium")
            << int(FontWeight::Regular) << int(CondensedFace::Medium);
        QTest::newRow("bold") << int(FontWeight::Bold) << int(CondensedFace::Bold);
        // Weights lighter than regular do not get a thinner face: light, thin and ultra-light all
        // end at Bold, while regular ends at Medium.
        QTest::newRow("light") << int(FontWeight::Light) << int(CondensedFace::Bold);
        QTest::newRow("thin") << int(FontWeight::Thin) << int(CondensedFace::Bold);
        QTest::newRow("ultra-light") << int(FontWeight::UltraLight) << int(CondensedFace::Bold);
    }

    void condensedFaces()
    {
        QFETCH(int, weight);
        QTEST(int(ProjectorFonts::condensedFace(FontWeight(weight))), "face");
    }

    // This test runs with no font installed (its fontconfig knows no folder): the designs still
    // get their faces, from the program itself.
    void bundledFonts_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("licences");
        const QStringList roboto {QStringLiteral(":/fonts/COPYRIGHT-Roboto.txt"),
                                  QStringLiteral(":/fonts/LICENSE-Apache-2.0.txt")};
        // The same heavy weight leads to different styles in the two families: Bold in the
        // condensed one, Black in the system one.
        QTest::newRow("condensed heavy")
            << ProjectorFonts::condensedFont(40, FontWeight::Heavy) << "Roboto Condensed"
            << "Bold" << roboto;
        QTest::newRow("condensed medium")
            << ProjectorFonts::condensedFont(40, FontWeight::Medium) << "Roboto Condensed"
            << "Medium" << roboto;
        QTest::newRow("system heavy")
            << ProjectorFonts::systemFont(40, FontWeight::Heavy) << "Roboto"
            << "Black" << roboto;
        QTest::newRow("system regular")
            << ProjectorFonts::systemFont(40, FontWeight::Regular) << "Roboto"
            << "Regular" << roboto;
        QTest::newRow("seven segments")
            << ProjectorFonts::segmentFont(40) << "DSEG7 Classic"
            << "Bold" << QStringList {QStringLiteral(":/fonts/COPYRIGHT-DSEG.txt")};
    }

    void bundledFonts()
    {
        QFETCH(QFont, font);
        QFETCH(QStringList, licences);
        // QFontInfo reports the face Qt really matched, not the one requested, so a silent
        // fallback to another family would show up here.
        const QFontInfo info(font);
        QTEST(info.family(), "family");
        QTEST(info.styleName(), "style");
        for (const QString &licence : licences)
            QVERIFY2(QFile::exists(licence), qPrintable(licence));
    }

    // The seven-segment face draws, and its 8 lights every segment any digit lights, so the
    // unlit "88" behind a score hides nothing a score can show.
    void segmentEightCoversEveryDigit()
    {
        const QFont font = ProjectorFonts::segmentFont(60);
        const auto draw = [&font](QChar digit) {
            QImage image(80, 100, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Clearing it to transparent makes the alpha of
            // each pixel tell how much of the digit covers it.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::white);
            // The point is the left end of the baseline, not the top corner, so the digit rises
            // from y = 86 into the image.
            painter.drawText(QPointF(4, 86), QString(digit));
            return image;
        };
        const QImage eight = draw(u'8');
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            const QImage shown = draw(QChar(digit));
            int lit = 0;
            int uncovered = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    // The two limits differ to allow for smoothed edges. A digit's pixel counts as
                    // lit from alpha 160, but the 8 needs only 96 there: 170 over 100 is covered,
                    // 170 over 90 is not.
                    if (qAlpha(shown.pixel(x, y)) < 160)
                        continue;
                    ++lit;
                    if (qAlpha(eight.pixel(x, y)) < 96)
                        ++uncovered;
                }
            }
            // Without this a face that draws nothing would pass, because an empty digit has no
            // uncovered pixels.
            QVERIFY2(lit > 150, qPrintable(QString(QChar(digit))));
            QVERIFY2(uncovered == 0, qPrintable(QString(QChar(digit))));
        }
    }
};

// The moc file included next holds the meta-object code for the class above, which is needed
// because its Q_OBJECT stands in a source file rather than a header.
VELMORA_TEST_MAIN(TestProjectorData)
#include "tst_projectordata.moc"
