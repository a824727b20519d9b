/*
 * Turns one JSON object into a state of a running scoreboard and checks that the program's own
 * documents show it. handleHook parses the body and apply runs the steps in a fixed order: reset,
 * code, mode, plain texts, match, encounter, interlude, output, then verify. A step refuses by
 * throwing HookError, which handleHook answers with 400; steps already done are not rolled back.
 * start has to come first, since the model and the flow exist only after build, and a reset
 * replaces both while the access codes and their clock live on.
 */
#include "WebHost.h"

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "players/PlayerStore.h"
#include "server/LocalCommandServer.h"
#include "server/RemoteAccessCode.h"
#include "server/ServerClock.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

namespace {

// A request the hook cannot turn into a real state of the program.
struct HookError
{
    QString message;
};

// The keys the scenarios use; any other key is refused, so that a scenario never believes it
// set something the host ignored.
const QSet<QString> &knownKeys()
{
    // A new key needs an entry here and a branch in one of the apply methods. Unless it is skipped
    // by verify, it must also appear in one of the two documents under the same name.
    static const QSet<QString> keys {
        QStringLiteral("__reset"),
        QStringLiteral("__code"),
        QStringLiteral("__codeClockMs"),
        QStringLiteral("overlayEnabled"),
        QStringLiteral("playerLeft"),
        QStringLiteral("playerRight"),
        QStringLiteral("badgeMode"),
        QStringLiteral("intermedioMode"),
        QStringLiteral("setHistory"),
        QStringLiteral("setsLeft"),
        QStringLiteral("setsRight"),
        QStringLiteral("matchWinner"),
        QStringLiteral("matchState"),
        QStringLiteral("appMode"),
        QStringLiteral("canWarmUp"),
        QStringLiteral("warmUpSeconds"),
        QStringLiteral("teamLeft"),
        QStringLiteral("teamRight"),
        QStringLiteral("letterLeft"),
        QStringLiteral("letterRight"),
        QStringLiteral("matchLeft"),
        QStringLiteral("matchRight"),
        QStringLiteral("matchNumber"),
        QStringLiteral("encounterMatches"),
        QStringLiteral("setBreakSeconds"),
        QStringLiteral("timeoutSide"),
        QStringLiteral("timeoutLeft"),
        QStringLiteral("timeoutRight"),
        QStringLiteral("timeoutSecondsRemaining"),
        QStringLiteral("startScreenStyle"),
        QStringLiteral("startScreenTitle"),
        QStringLiteral("startScreenSubtitle"),
        QStringLiteral("startScreenTime"),
        QStringLiteral("startScreenPhase"),
        QStringLiteral("ads"),
        QStringLiteral("adBackground"),
    };
    return keys;
}

// Keys read back from "/remoteState"; every other key is checked against "/state". The match
// state has no member of its own: the documents show it through the other keys.
const QSet<QString> &remoteStateKeys()
{
    static const QSet<QString> keys {QStringLiteral("canWarmUp"), QStringLiteral("warmUpSeconds"),
                                     QStringLiteral("appMode")};
    return keys;
}

// Tells a missing key from one that is there: a key holding null counts as present and is then
// refused by the type check of its reader.
bool has(const QJsonObject &values, const char *key)
{
    return values.contains(QLatin1String(key));
}

// An empty text passes, because several keys use it with a meaning of its own, such as no timeout
// or no winner.
QString text(const QJsonValue &value, const QString &what)
{
    if (!value.isString())
        throw HookError {what + QStringLiteral(" must be a text")};
    return value.toString();
}

// A missing key gives an undefined value, which is not a text, so this overload also refuses keys
// that were left out.
QString text(const QJsonObject &values, const char *key)
{
    return text(values.value(QLatin1String(key)), QLatin1String(key));
}

int64_t integer(const QJsonValue &value, const QString &what)
{
    // JSON has a single number type, so whole numbers are told by their value: 3 and 3.0 pass, 3.5
    // is refused because its floor is 3. Anything that is not a number becomes NaN, which differs
    // even from itself.
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(number) != number)
        throw HookError {what + QStringLiteral(" must be a whole number")};
    return int64_t(number);
}

int64_t integer(const QJsonObject &values, const char *key)
{
    return integer(values.value(QLatin1String(key)), QLatin1String(key));
}

// Nothing is converted: 0, 1 and "true" are refused, so a mistyped value cannot pass for false.
bool boolean(const QJsonObject &values, const char *key)
{
    const QJsonValue value = values.value(QLatin1String(key));
    if (!value.isBool())
        throw HookError {QLatin1String(key) + QStringLiteral(" must be true or false")};
    return value.toBool();
}

// [[11, 7], [9, 11]] as the engine's set scores.
QList<ScoreSetScore> setScores(const QJsonValue &value, const QString &what)
{
    if (!value.isArray())
        throw HookError {what + QStringLiteral(" must be a list of [left, right] pairs")};
    QList<ScoreSetScore> sets;
    for (const QJsonValue &entry : value.toArray()) {
        // toArray turns a value that is no list into an empty one, so [11] and 11 both end in the
        // refusal below. An empty outer list is valid and gives no sets.
        const QJsonArray pair = entry.toArray();
        if (!entry.isArray() || pair.size() != 2)
            throw HookError {what + QStringLiteral(" must be a list of [left, right] pairs")};
        sets.append({integer(pair.at(0), what), integer(pair.at(1), what)});
    }
    return sets;
}

// QJsonDocument holds only an object or an array at its top, so the value travels inside a
// one-element array and the brackets are cut off again: 5 becomes [5] and then 5.
QString json(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// The position of a letter is its slot in the lineup: "B" has index 1, so its player is the second
// name of the ABC list. The order here must therefore stay that of the lineup lists.
const QStringList abcLetters {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
const QStringList xyzLetters {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};

// Puts a recorded player into the lineup slot of the letter. A slot already holding another name
// keeps it, and the record carries its own name, as a doubles pair's record does.
void placeRecordedPlayer(QStringList &lineup, const QStringList &letters, const QString &letter,
                         const QString &name, std::optional<QString> &recordName)
{
    // An unknown letter or an empty name changes neither the lineup nor the record.
    const qsizetype slot = letters.indexOf(letter);
    if (slot < 0 || name.isEmpty())
        return;
    // A slot of spaces alone counts as free. When the slot already holds the same name, recordName
    // stays unset.
    if (lineup[slot].trimmed().isEmpty())
        lineup[slot] = name;
    else if (lineup[slot] != name)
        recordName = name;
}

// The played matches asked for open the list; the document goes on with the rest of the order,
// not played yet.
bool playedMatchesListed(const QJsonValue &asked, const QJsonValue &shown)
{
    const QJsonArray played = asked.toArray();
    const QJsonArray listed = shown.toArray();
    if (listed.size() < played.size())
        return false;
    // With two matches asked for and five listed, the first two must be equal member by member,
    // and the other three need an empty winner and an empty history. With none asked for, each
    // listed match has to be unplayed.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QJsonObject match = listed.at(i).toObject();
        const bool fits = i < played.size()
            ? listed.at(i) == played.at(i)
            : match.value(QLatin1String("winner")) == QLatin1String("")
                && match.value(QLatin1String("history")).toArray().isEmpty();
        if (!fits)
            return false;
    }
    return true;
}

} // namespace

// The real clock, moved on by hand: the access codes count their lockout on it.
class ShiftedClock final : public ServerClock
{
public:
    qint64 nowMs() const override { return ServerClock::system().nowMs() + m_shiftMs; }

    // The delay is passed on unchanged: moveOn shifts what nowMs reports but brings no scheduled
    // work forward.
    std::unique_ptr<ScheduledWork> schedule(qint64 delayMs, std::function<void()> work) override
    {
        return ServerClock::system().schedule(delayMs, std::move(work));
    }

    // Shifts add up: two calls with 30000 put the clock a minute ahead. The caller keeps ms from
    // being negative.
    void moveOn(qint64 ms) { m_shiftMs += ms; }

private:
    qint64 m_shiftMs = 0;
};

// The launch code is drawn on m_codeClock, so the clock must stay declared before the codes in the
// class: members are built in that order and destroyed in the reverse one. The model and the flow
// stay null until start.
WebHost::WebHost(QString settingsFile, QStringList slideSources, quint16 port, QObject *parent)
    : QObject(parent)
    , m_settingsFile(std::move(settingsFile))
    , m_slideSources(std::move(slideSources))
    , m_port(port)
    , m_codeClock(std::make_unique<ShiftedClock>())
    , m_launchCode(std::make_unique<RemoteAccessCode>(*m_codeClock))
    , m_code(m_launchCode.get())
{ }

// m_flow is null when start was never called. The flow is told to shut down and goes before the
// model it was built on; the files stay on disk, unlike after tearDown.
WebHost::~WebHost()
{
    if (m_flow)
        m_flow->handleDisappear();
    m_flow.reset();
    m_model.reset();
}

bool WebHost::start()
{
    build();
    return m_flow->commandServer().isListening();
}

// With a requested port of 0 the address is usable only after build has stored the port that was
// taken.
QString WebHost::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// Stays the launch code even while "__code" has another one in force; the answer of handleHook
// carries the one in force.
QString WebHost::accessCode() const
{
    return m_launchCode->code();
}

// Used for the first start and for each reset, so whatever has to outlive a reset is a member of
// the host and is handed over again here: slide names, port and access code. The objects are made
// in the order in which they depend on each other: settings, model, flow.
void WebHost::build()
{
    m_defaults = std::make_unique<UserDefaults>(m_settingsFile);
    m_model = std::make_unique<ScoreboardModel>(*m_defaults);
    // The import runs only while no slide names are known. A reset finds them in m_slideNames and
    // just sets them again, so the pictures are not imported a second time.
    if (m_slideNames.isEmpty() && !m_slideSources.isEmpty()) {
        m_model->importSlides(m_slideSources);
        m_slideNames = m_model->slideFiles();
    }
    m_model->setSlideFiles(m_slideNames);
    m_model->reloadLogos();
    // The overlay draws nothing while the output is off, and no command turns it on.
    m_model->setOverlayEnabled(true);

    m_flow = std::make_unique<PanelFlow>(*m_model);
    m_flow->setServerPort(m_port);
    // m_code outlives the flow, so a rebuilt program goes on with the code that was in force
    // before the reset. It is set before handleMainAppear, as the port is.
    m_flow->commandServer().setAccessCode(*m_code);
    m_flow->handleMainAppear();
    // The home screen's choice, which belongs to the panel: a quick match, so that a phone
    // opening the quick remote finds the start form.
    m_flow->setAppMode(PanelFlow::AppMode::QuickMatch);
    // Keeps the port the system picked, so that the next build asks for that same port and the
    // pages' address survives a reset.
    if (m_port == 0)
        m_port = m_flow->commandServer().listeningPort();
}

// Needs a built program and leaves m_flow, m_model and m_defaults null, so build has to follow
// before anything else is used.
void WebHost::tearDown()
{
    // Read now, because the player store can no longer be asked once the flow is gone.
    const QString playersFile = m_flow->playerStore().fileURL();
    m_flow->handleDisappear();
    // The objects go in the reverse order of build, and before the files are removed, so that
    // nothing they write while closing is left for the next program to find.
    m_flow.reset();
    m_model.reset();
    m_defaults.reset();

    // What a relaunch on a clean machine would not find. The slides and logos stay.
    QFile::remove(DataFolder::sessionFileURL());
    QFile::remove(PanelFlow::savedEncounterFileURL());
    QFile::remove(playersFile);
    QFile::remove(m_settingsFile);
    QFile::remove(UserDefaults::standardFilePath());
    // This shared store is not rebuilt by the reset, so it has to read again now that its file is
    // gone; otherwise its old values would remain.
    UserDefaults::standard().reload();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Deletes the folder with everything in it, below whatever documents location QStandardPaths
    // reports for this process.
    QDir(documents + QStringLiteral("/Velmora")).removeRecursively();
}

// Answers 400 both for a body that is no JSON object and for a request one of the steps refuses.
// Only HookError is caught here; another exception would leave this method.
StateHookServer::Answer WebHost::handleHook(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {400, QByteArrayLiteral("the body must be a JSON object")};
    try {
        apply(document.object());
    } catch (const HookError &failure) {
        return {400, failure.message.toUtf8()};
    }
    // The code goes back with each success, because after "__code" the caller cannot know which
    // one was drawn.
    const QJsonObject answer {{QStringLiteral("accessCode"), m_code->code()}};
    return {200, QJsonDocument(answer).toJson(QJsonDocument::Compact)};
}

// The order of the steps matters. The reset replaces the objects the others write to, the mode
// decides whether the encounter keys are allowed, and applyEncounter reads the player names that
// applyMatch has put into the engine.
void WebHost::apply(const QJsonObject &values)
{
    // All unknown keys are gathered before anything changes, so one answer names them all and the
    // program is left as it was.
    QStringList unknown;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!knownKeys().contains(it.key()))
            unknown.append(it.key());
    }
    if (!unknown.isEmpty())
        throw HookError {QStringLiteral("unknown keys: ") + unknown.join(QStringLiteral(", "))};

    // "__reset": false is accepted and does nothing. The server has to get its earlier port back,
    // so listening is checked here as it is in start.
    if (has(values, "__reset") && boolean(values, "__reset")) {
        tearDown();
        build();
        if (!m_flow->commandServer().isListening())
            throw HookError {QStringLiteral("the server did not listen again on its port")};
    }
    if (has(values, "__code"))
        applyCode(text(values, "__code"));
    if (has(values, "__codeClockMs")) {
        const int64_t shift = integer(values, "__codeClockMs");
        // Lets the clock only stand or move on; 0 is allowed. A reset does not take the shift
        // back, since build leaves m_codeClock alone.
        if (shift < 0)
            throw HookError {QStringLiteral("__codeClockMs must not go back in time")};
        m_codeClock->moveOn(shift);
    }

    if (has(values, "appMode")) {
        const std::optional<PanelFlow::AppMode> mode
            = PanelFlow::appModeFromRaw(text(values, "appMode"));
        if (!mode)
            throw HookError {QStringLiteral("unknown appMode")};
        m_flow->setAppMode(*mode);
    }

    // Taken only here because a reset has destroyed the previous model; a reference from before it
    // would dangle.
    ScoreboardModel &model = *m_model;
    if (has(values, "badgeMode"))
        model.setOverlayBadgeMode(text(values, "badgeMode"));
    if (has(values, "startScreenStyle"))
        model.setStartScreenStyle(text(values, "startScreenStyle"));
    if (has(values, "startScreenTitle"))
        model.setStartScreenTitle(text(values, "startScreenTitle"));
    if (has(values, "startScreenSubtitle"))
        model.setStartScreenSubtitle(text(values, "startScreenSubtitle"));
    if (has(values, "startScreenTime"))
        model.setStartScreenTime(text(values, "startScreenTime"));
    if (has(values, "startScreenPhase"))
        model.setStartScreenPhase(text(values, "startScreenPhase"));
    if (has(values, "adBackground"))
        model.setAdBackgroundPercent(integer(values, "adBackground"));
    if (has(values, "teamLeft"))
        model.setTeamNameLeft(text(values, "teamLeft"));
    if (has(values, "teamRight"))
        model.setTeamNameRight(text(values, "teamRight"));

    applyMatch(values);
    applyEncounter(values);
    if (has(values, "matchLeft"))
        model.setMatchesWonLeft(integer(values, "matchLeft"));
    if (has(values, "matchRight"))
        model.setMatchesWonRight(integer(values, "matchRight"));
    // An encounter match put there finished stands as at its end: the counts put there decide
    // the encounter, as the panel decides it when a match ends.
    if (m_flow->isTeamEncounterMode() && m_flow->engine().state().currentMatch.winner)
        m_flow->afterMatchFinished(false);

    applyInterlude(values);

    // The model is only asked to toggle, so the wish is compared first: "ads": true with the panel
    // already showing must not hide it.
    if (has(values, "ads") && boolean(values, "ads") != model.adPanelVisible())
        model.toggleAds();
    // Last: the warm-up and the advertising turn the output on by themselves.
    if (has(values, "overlayEnabled"))
        model.setOverlayEnabled(boolean(values, "overlayEnabled"));

    verify(values);
}

// Apart from the comparison with the launch code, the text asked for is not used: any other text,
// even an empty one, draws a new code. The launch code returns as the same object, not as a new
// one with the same text.
void WebHost::applyCode(const QString &code)
{
    // The server's code is drawn, never chosen: a relaunch is imitated with a freshly drawn code,
    // and the launch code comes back when a request names it.
    RemoteAccessCode &launch = *m_launchCode;
    if (code == launch.code()) {
        m_code = &launch;
    } else {
        auto fresh = std::make_unique<RemoteAccessCode>(*m_codeClock);
        // Draws again until the code differs from the launch code and from the one in force, so
        // that the code used so far no longer fits after the switch.
        while (fresh->code() == launch.code() || fresh->code() == m_code->code())
            fresh = std::make_unique<RemoteAccessCode>(*m_codeClock);
        // m_code is set before the ownership moves into the vector. The object itself stays where
        // it is, so the pointer holds even when the vector grows.
        m_code = fresh.get();
        m_otherCodes.push_back(std::move(fresh));
    }
    m_flow->commandServer().setAccessCode(*m_code);
}

// Leaves the engine alone when no match key is there. Otherwise it edits a copy of the session and
// hands it over at the end, so a refused value leaves the engine's session unchanged.
void WebHost::applyMatch(const QJsonObject &values)
{
    const bool asks = has(values, "playerLeft") || has(values, "playerRight")
        || has(values, "setHistory") || has(values, "setsLeft") || has(values, "setsRight")
        || has(values, "matchState") || has(values, "matchWinner");
    if (!asks)
        return;

    ScoreEngine &engine = m_flow->engine();
    ScoreSessionState state = engine.state();
    ScoreSingleMatchState &match = state.currentMatch;
    if (has(values, "playerLeft"))
        match.leftPlayerName = text(values, "playerLeft");
    if (has(values, "playerRight"))
        match.rightPlayerName = text(values, "playerRight");

    if (has(values, "setHistory")) {
        match.setHistory
            = setScores(values.value(QLatin1String("setHistory")), QStringLiteral("setHistory"));
        // The copy still carries the counts of the earlier state, so they start from zero. [[11,
        // 7], [9, 11], [11, 5]] gives 2 to the left and 1 to the right; a set with equal points
        // counts for neither.
        match.setsLeft = 0;
        match.setsRight = 0;
        for (const ScoreSetScore &set : std::as_const(match.setHistory)) {
            if (set.left > set.right)
                ++match.setsLeft;
            else if (set.right > set.left)
                ++match.setsRight;
        }
    }
    // The sets won are counted from the history the engine keeps; a count that disagrees with it
    // is no state the program can be in.
    for (const auto &[key, sets] :
         {std::pair {"setsLeft", match.setsLeft}, std::pair {"setsRight", match.setsRight}}) {
        // Checked only when both are given: the history above with "setsLeft": 1 is refused, since
        // it counts 2. Without a history in the request, the count is taken as it stands.
        if (has(values, key) && has(values, "setHistory") && integer(values, key) != sets)
            throw HookError {QLatin1String(key) + QStringLiteral(" disagrees with setHistory")};
    }
    if (has(values, "setsLeft"))
        match.setsLeft = integer(values, "setsLeft");
    if (has(values, "setsRight"))
        match.setsRight = integer(values, "setsRight");

    if (has(values, "matchState")) {
        const std::optional<ScoreMatchState> matchState
            = scoreMatchStateFromRaw(text(values, "matchState"));
        if (!matchState)
            throw HookError {QStringLiteral("unknown matchState")};
        // A state named by the request wins over the one derived below from the sets.
        match.state = *matchState;
    } else if (!match.setHistory.isEmpty() || match.setsLeft > 0 || match.setsRight > 0) {
        // With sets on record and no state named, the match counts as running. That also holds
        // when the sets come from an earlier request and this one only changes a player's name.
        match.state = ScoreMatchState::InProgress;
    }

    // The sets and the winner are taken as already handled by the panel: no change of ends, no
    // match count and no end-of-match question for a state that is only being put in place.
    m_flow->setHandledSetCount(
        std::max<int64_t>(m_flow->handledSetCount(), match.setHistory.size()));
    // If the format needs 3 sets, 3-1 marks the finish as handled and 2-1 does not. The mark is
    // set before the engine and the model get the state, so that the flow finds it in place.
    const int64_t needed = setsNeeded(state.matchFormat);
    if (match.setsLeft >= needed || match.setsRight >= needed)
        m_flow->setHasHandledCurrentMatchFinish(true);

    engine.setState(state);
    // The winner and the service follow from the sets and points, as after any command.
    engine.recomputeDerivedState();
    // Saving and syncing follow the recomputation, so that the session file and the model carry
    // the derived winner and service too.
    engine.persistState();
    m_flow->syncModelFromEngine();

    // In a quick match the start form would still count as open, so a match that is under way is
    // marked as started here. The state is read from the engine, after its recomputation, and not
    // from the local copy.
    if (m_flow->appMode() == PanelFlow::AppMode::QuickMatch
        && engine.state().currentMatch.state != ScoreMatchState::NotStarted) {
        m_flow->setQuickMatchStarted(true);
        m_flow->setIsButtonEnabled(false);
    }
}

// Runs in encounter mode even when no encounter key is given, because the names applyMatch has set
// must reach the lineups. In other modes it does nothing, or refuses if such a key is there.
void WebHost::applyEncounter(const QJsonObject &values)
{
    const bool asks = has(values, "letterLeft") || has(values, "letterRight")
        || has(values, "matchNumber") || has(values, "encounterMatches");
    if (!m_flow->isTeamEncounterMode()) {
        if (asks)
            throw HookError {QStringLiteral("the encounter keys need appMode teamMatch or resume")};
        return;
    }

    const QList<PanelFlow::LetterPair> &sequence = m_flow->matchSequence();
    int64_t index = m_flow->currentMatchIndex();
    const bool letters = has(values, "letterLeft") || has(values, "letterRight");
    // One letter alone is refused: as soon as either key is there both are read, and text throws
    // for the missing one.
    const QString left = letters ? text(values, "letterLeft") : QString();
    const QString right = letters ? text(values, "letterRight") : QString();
    // The request counts from 1 and the index from 0, so matchNumber 3 means index 2. A number
    // takes precedence over the search by letters, which then only have to agree with it.
    if (has(values, "matchNumber")) {
        const int64_t number = integer(values, "matchNumber");
        if (number < 1 || number > sequence.size())
            throw HookError {QStringLiteral("matchNumber lies outside the encounter order")};
        index = number - 1;
    } else if (letters) {
        // The letters fit in either order, since a side may have either set: "A"-"Y" and "Y"-"A"
        // name the same match.
        const auto found = std::find_if(sequence.begin(), sequence.end(), [&](const auto &pair) {
            return pair == PanelFlow::LetterPair {left, right}
            || pair == PanelFlow::LetterPair {right, left};
        });
        if (found == sequence.end())
            throw HookError {QStringLiteral("no match of the encounter order has those letters")};
        index = found - sequence.begin();
    }
    // The pairs of the order have the ABC letter first. For the pair A-Y, "A" on the left puts the
    // ABC letters there and "Y" on the left puts the XYZ letters there; any other letters
    // contradict the match number.
    if (letters) {
        const PanelFlow::LetterPair &pair = sequence.at(qsizetype(index));
        if (pair == PanelFlow::LetterPair {left, right})
            m_model->setLeftLettersSet(LettersSet::Abc);
        else if (pair == PanelFlow::LetterPair {right, left})
            m_model->setLeftLettersSet(LettersSet::Xyz);
        else
            throw HookError {QStringLiteral("match %1 of the encounter order is %2-%3, not %4-%5")
                                 .arg(index + 1)
                                 .arg(pair.first, pair.second, left, right)};
    }
    // Stored once the letters are known to agree, and before currentLineupLetters is asked for the
    // letters of the current match.
    m_flow->setCurrentMatchIndex(index);

    // The lineups hold the current match's players in the slots of its letters, as the panel's
    // "Insertar jugadores" and the warm-up read them.
    const bool abcOnLeft = m_flow->leftIsABC();
    QStringList abcNames = m_flow->abcPlayerNames();
    QStringList xyzNames = m_flow->xyzPlayerNames();
    if (const std::optional<PanelFlow::LetterPair> current = m_flow->currentLineupLetters()) {
        const ScoreSingleMatchState &match = m_flow->engine().state().currentMatch;
        // Unlike the pairs of the order, this pair goes from left to right. With XYZ on the left
        // and the letters Y-A, the ABC letter is the second one, "A", and its player is the one on
        // the right.
        const QString abcLetter = abcOnLeft ? current->first : current->second;
        const QString xyzLetter = abcOnLeft ? current->second : current->first;
        const QString abcPlayer = abcOnLeft ? match.leftPlayerName : match.rightPlayerName;
        const QString xyzPlayer = abcOnLeft ? match.rightPlayerName : match.leftPlayerName;
        // A blank player name does not clear the slot; the name already in the lineup stays.
        if (!abcPlayer.trimmed().isEmpty())
            abcNames[abcLetters.indexOf(abcLetter)] = abcPlayer;
        if (!xyzPlayer.trimmed().isEmpty())
            xyzNames[xyzLetters.indexOf(xyzLetter)] = xyzPlayer;
    }

    if (has(values, "encounterMatches")) {
        const QJsonValue list = values.value(QLatin1String("encounterMatches"));
        // Starts from unplayed records and not from the current ones, so the list replaces all
        // earlier results. Matches beyond its end stay unplayed.
        QList<MatchRecord> records = PanelFlow::initialMatchRecords();
        if (!list.isArray() || list.toArray().size() > records.size())
            throw HookError {QStringLiteral("encounterMatches must be a list of at most %1 matches")
                                 .arg(records.size())};
        const QJsonArray entries = list.toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries.at(i).toObject();
            MatchRecord &record = records[i];
            const QString what = QStringLiteral("encounterMatches[%1]").arg(i);
            const QString letterLeft = text(entry.value(QLatin1String("letterLeft")), what);
            const QString letterRight = text(entry.value(QLatin1String("letterRight")), what);
            const QString abcLetter = abcOnLeft ? letterLeft : letterRight;
            const QString xyzLetter = abcOnLeft ? letterRight : letterLeft;
            // Entry i must be match i of the order, seen from the present sides: with XYZ on the
            // left, a first match A-X has to be written as letterLeft "X" and letterRight "A".
            if (abcLetter != record.abcLetter || xyzLetter != record.xyzLetter)
                throw HookError {what
                                 + QStringLiteral(" is %1-%2 in the encounter order")
                                       .arg(record.abcLetter, record.xyzLetter)};
            const QString nameLeft = text(entry.value(QLatin1String("left")), what);
            const QString nameRight = text(entry.value(QLatin1String("right")), what);
            // The players of the current match were placed above and keep their slots; a recorded
            // player with a different name under the same letter ends up in the record.
            placeRecordedPlayer(abcNames, abcLetters, abcLetter, abcOnLeft ? nameLeft : nameRight,
                                record.abcPlayerName);
            placeRecordedPlayer(xyzNames, xyzLetters, xyzLetter, abcOnLeft ? nameRight : nameLeft,
                                record.xyzPlayerName);
            for (const ScoreSetScore &set :
                 setScores(entry.value(QLatin1String("history")), what)) {
                // Records keep points by letter set and not by side: 11-7 with XYZ on the left is
                // stored as 7 for ABC and 11 for XYZ.
                record.abcSets.append(abcOnLeft ? set.left : set.right);
                record.xyzSets.append(abcOnLeft ? set.right : set.left);
            }
            const QString winner = text(entry.value(QLatin1String("winner")), what);
            // The winner is translated in the same way: "left" with XYZ on the left is recorded as
            // the XYZ winner. An empty text leaves the match without one.
            if (winner == u"left")
                record.winner = abcOnLeft ? MatchRecord::abcWinner : MatchRecord::xyzWinner;
            else if (winner == u"right")
                record.winner = abcOnLeft ? MatchRecord::xyzWinner : MatchRecord::abcWinner;
            else if (!winner.isEmpty())
                throw HookError {what + QStringLiteral(": winner must be left, right or empty")};
        }
        // Handed over only when each entry has passed, so a refused list leaves the flow's earlier
        // records in place.
        m_flow->setMatchRecords(records);
    }
    // Turns the lists back into sides, so the names follow their letters when the request has
    // swapped the sides.
    m_flow->setLeftPlayerNames(abcOnLeft ? abcNames : xyzNames);
    m_flow->setRightPlayerNames(abcOnLeft ? xyzNames : abcNames);
}

// The mode is read first, so an unknown one is refused before a timer is touched. The warm-up is
// started ahead of the seconds that adjust it, and the other screens come last.
void WebHost::applyInterlude(const QJsonObject &values)
{
    ScoreboardModel &model = *m_model;
    std::optional<IntermedioMode> mode;
    if (has(values, "intermedioMode")) {
        mode = intermedioModeFromRaw(text(values, "intermedioMode"));
        if (!mode)
            throw HookError {QStringLiteral("unknown intermedioMode")};
    }

    // The warm-up as the panel's button starts it: the lineup players on the scoreboard, the
    // presentation up and its two minutes running.
    if (mode == IntermedioMode::Warmup && model.intermedioMode() != IntermedioMode::Warmup) {
        if (!m_flow->isTeamEncounterMode())
            throw HookError {QStringLiteral("the warm-up needs appMode teamMatch or resume")};
        m_flow->startWarmUp();
        // startWarmUp is not asked for a result; the mode of the model shows whether it took
        // effect. A warm-up already showing is not started again.
        if (model.intermedioMode() != IntermedioMode::Warmup)
            throw HookError {QStringLiteral("the warm-up did not start (players of the lineup?)")};
    }
    if (has(values, "warmUpSeconds")) {
        const int64_t seconds = integer(values, "warmUpSeconds");
        // More than 0 starts the countdown with that time. For 0 or less the timer is stopped
        // before the rest is set to 0, so it cannot go on counting from there.
        if (seconds > 0) {
            model.startWarmUp(seconds);
        } else {
            model.invalidateWarmUpTimer();
            model.setWarmUpSecondsRemaining(0);
        }
    }

    // A set break runs only while the match waits after a confirmed set.
    if (has(values, "setBreakSeconds")) {
        const int64_t seconds = integer(values, "setBreakSeconds");
        if (seconds > 0) {
            // Only starting a break needs the waiting match; 0 or less ends one in any state.
            // applyMatch has run by now, so the same request can supply the matchState.
            if (!m_flow->engine().isWaitingForNextSet())
                throw HookError {QStringLiteral("a set break needs matchState betweenSets after "
                                                "a confirmed set")};
            model.startSetBreak(seconds);
        } else {
            model.invalidateSetBreakTimer();
            model.setSetBreakSecondsRemaining(0);
        }
    }

    if (has(values, "timeoutSide")) {
        const QString side = text(values, "timeoutSide");
        if (side.isEmpty()) {
            m_flow->cancelTimeout();
        } else {
            const std::optional<ScoreSide> running = scoreSideFromRaw(side);
            if (!running)
                throw HookError {QStringLiteral("timeoutSide must be left, right or empty")};
            m_flow->markTimeoutActive(*running);
            m_flow->startTimeoutCountdown(*running);
        }
    }
    // Written after the countdown has started, so the asked figure stands: side "left" with 20
    // starts the timeout and then puts it at 20 seconds.
    if (has(values, "timeoutSecondsRemaining"))
        model.setTimeoutSecondsLeft(integer(values, "timeoutSecondsRemaining"));
    // The two flags follow the side for the same reason: given together with timeoutSide, they
    // have the last word.
    if (has(values, "timeoutLeft"))
        model.setTimeoutLeftActive(boolean(values, "timeoutLeft"));
    if (has(values, "timeoutRight"))
        model.setTimeoutRightActive(boolean(values, "timeoutRight"));

    // Any other screen is put up at once and stays, as the panel's screen buttons do.
    if (mode && *mode != IntermedioMode::Warmup) {
        // Hidden goes through the model's own way of closing a screen instead of being set as a
        // mode.
        if (*mode == IntermedioMode::Hidden)
            model.hideIntermedio();
        else
            model.setIntermedioMode(*mode);
    }
}

// Reads the documents in the same call that made the changes, before the event loop gets another
// turn, so a Qt timer cannot have moved a countdown in between.
void WebHost::verify(const QJsonObject &values) const
{
    const QJsonObject state = QJsonDocument::fromJson(m_flow->overlayStateJSON()).object();
    const QJsonObject remote = QJsonDocument::fromJson(m_flow->remoteStateJSON()).object();
    // Text that cannot be parsed gives an empty object, so this catches it before the keys are
    // compared.
    if (state.isEmpty() || remote.isEmpty())
        throw HookError {QStringLiteral("the documents are not readable JSON")};
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString &key = it.key();
        if (key.startsWith(u"__") || key == u"matchState")
            continue;
        const QJsonObject &document = remoteStateKeys().contains(key) ? remote : state;
        // A key the document lacks gives an undefined value, which equals nothing a request can
        // hold, and is refused too.
        const QJsonValue shown = document.value(key);
        const bool same = key == u"encounterMatches" ? playedMatchesListed(it.value(), shown)
                                                     : shown == it.value();
        if (!same) {
            // Asked for 2 with 3 on show, matchLeft gives "matchLeft: asked for 2, the documents
            // show 3". The first difference ends the check, and the state stays as applied.
            throw HookError {QStringLiteral("%1: asked for %2, the documents show %3")
                                 .arg(key, json(it.value()), json(shown))};
        }
    }
}
