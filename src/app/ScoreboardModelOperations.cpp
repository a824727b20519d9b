// The model's operations on its live state: texts and badges, interlude screens, the advertising
// panel, the countdowns and the match set-up.

#include "app/ScoreboardModel.h"

#include "app/UserDefaults.h"
#include "settings/TeamCodeText.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The order here is the order in which setBadge() writes the elements, whatever order they were
// switched on in. An element that is not listed never gets into the rebuilt setting.
const QStringList badgeElements {QStringLiteral("crest"), QStringLiteral("flag"),
                                 QStringLiteral("shirt")};

QString trimmed(const QString &text)
{
    return text.trimmed();
}

bool isAdIntermedioMode(IntermedioMode mode)
{
    const auto &modes = ScoreboardModel::adIntermedioModes;
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

// Texts, badges and JSON pieces

const QSet<QString> &ScoreboardModel::placeholderTeamNames()
{
    // The empty text is a member, so a team without a name counts as a placeholder. Lookups are
    // exact: "LOCAL" is found, "Local" is not.
    static const QSet<QString> names {
        QString(),
        QStringLiteral("LOCAL"),
        QStringLiteral("VISITANTE"),
        QStringLiteral("HOME"),
        QStringLiteral("AWAY"),
        QStringLiteral("DOMICILE"),
        QStringLiteral("EXTÉRIEUR"),
        QStringLiteral("HEIM"),
        QStringLiteral("GAST"),
    };
    return names;
}

// Only the space character separates words, and repeated spaces produce no empty ones: " Ana  Ruiz
// " gives "Ruiz". Blank text gives an empty string.
QString ScoreboardModel::lastWord(const QString &name)
{
    const QStringList words = trimmed(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
}

// Builds on lastWord(): "Ana Ruiz" and "Eva Gil" give "Ruiz / Gil". With one name blank the other
// stands alone without the slash, and with both blank the label is empty.
QString ScoreboardModel::doublesPairLabel(const QString &first, const QString &second)
{
    const QString a = lastWord(first);
    const QString b = lastWord(second);
    if (!a.isEmpty() && !b.isEmpty())
        return a + QStringLiteral(" / ") + b;
    return a.isEmpty() ? b : a;
}

QString ScoreboardModel::teamCode(bool left) const
{
    // Trimmed first, so a code of spaces only counts as not typed and the name is used. A typed
    // code is not shortened.
    const QString typed = trimmed(left ? m_teamCodeLeft : m_teamCodeRight);
    if (!typed.isEmpty())
        return typed.toUpper();
    return derivedTeamCode(left ? m_teamNameLeft : m_teamNameRight);
}

bool ScoreboardModel::hasBadge(const QString &element) const
{
    return m_overlayBadgeMode.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(element);
}

// Rebuilds the whole setting instead of editing the text. With "crest,shirt", switching "flag" on
// gives "crest,flag,shirt"; switching off the last element gives "none", which matches no
// candidate when it is read back.
void ScoreboardModel::setBadge(const QString &element, bool on)
{
    const QStringList current = m_overlayBadgeMode.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList taken;
    for (const QString &candidate : badgeElements) {
        // The named element takes its state from `on`; the others keep the state they have now.
        if (candidate == element ? on : current.contains(candidate))
            taken.append(candidate);
    }
    setOverlayBadgeMode(taken.isEmpty() ? QStringLiteral("none") : taken.join(QLatin1Char(',')));
}

bool ScoreboardModel::autoAdsActive() const
{
    return m_adsMode == QLatin1String("auto") && !m_slideFiles.isEmpty();
}

// Interlude screens and the advertising panel

ModelClock::Time ScoreboardModel::deadlineAfter(ModelClock::Time base, double seconds) const
{
    // Callers pass finite, non-negative seconds; anything else is held to a sane range so the
    // arithmetic cannot overflow.
    constexpr double longestWait = 1e9;
    // An infinite or NaN wait becomes zero, not the longest wait. 2.5 seconds become 2500, and the
    // upper bound of 1e9 seconds gives 1e12, well within 64 bits.
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, longestWait) : 0.0;
    return base + ModelClock::Time(std::llround(bounded * 1000.0));
}

// Replaces whatever screen plan was pending: the panel rule is planned first, then the screen is
// shown at once or after the delay, and last its end is planned if it has a duration.
void ScoreboardModel::showIntermedio(IntermedioMode mode, std::optional<double> durationSeconds,
                                     std::optional<IntermedioMode> followUp, double delaySeconds)
{
    // Both calls go before anything else, otherwise the plan of an earlier screen could still show
    // or hide something over the new one.
    m_intermedioShowWorkItem.reset();
    m_intermedioHideWorkItem.reset();
    const ModelClock::Time now = m_clock->now();

    // Only a screen with a follow-up passes its duration on. Without one the rule gets no visible
    // time and skips its length check; the panel then goes down with the screen in
    // hideIntermedio().
    scheduleAutoAdPanel(mode, followUp ? durationSeconds : std::nullopt, delaySeconds);

    const bool delayed = delaySeconds > 0.0 && std::isfinite(delaySeconds);
    // A screen that is already up stays up even when a delay is given, so it does not vanish and
    // return.
    if (m_intermedioMode == mode || !delayed) {
        setIntermedioMode(mode);
    } else {
        setIntermedioMode(IntermedioMode::Hidden);
        m_intermedioShowWorkItem = m_clock->callAt(deadlineAfter(now, delaySeconds), [this, mode] {
            m_intermedioShowWorkItem.reset();
            setIntermedioMode(mode);
        });
    }

    if (!durationSeconds)
        return;
    // The duration counts from the end of the delay: a delay of 2 and a duration of 10 plan the
    // end 12 seconds after `now`.
    const ModelClock::Time hideAt
        = deadlineAfter(deadlineAfter(now, delayed ? delaySeconds : 0.0), *durationSeconds);
    m_intermedioHideWorkItem = m_clock->callAt(hideAt, [this, mode, followUp] {
        m_intermedioHideWorkItem.reset();
        if (!followUp) {
            hideIntermedio();
            return;
        }
        // Another screen shown in the meantime wins over the planned switch.
        if (m_intermedioMode != mode)
            return;
        setIntermedioMode(*followUp);
        // The panel survives the switch only when the next screen is also one of the advertising
        // interludes.
        if (!isAdIntermedioMode(*followUp))
            hideAutoAdPanel();
    });
}

// Also cancels a delayed screen that has not come up yet. A panel the operator opened by hand
// stays, because hideAutoAdPanel() leaves it alone.
void ScoreboardModel::hideIntermedio()
{
    m_intermedioShowWorkItem.reset();
    m_intermedioHideWorkItem.reset();
    setIntermedioMode(IntermedioMode::Hidden);
    hideAutoAdPanel();
}

bool ScoreboardModel::isShowingResult() const
{
    return m_intermedioMode == IntermedioMode::Match
        || m_intermedioMode == IntermedioMode::Encounter;
}

void ScoreboardModel::scheduleAutoAdPanel(IntermedioMode mode, std::optional<double> visibleSeconds,
                                          double delaySeconds)
{
    m_adPanelWorkItem.reset();
    // While a manual choice stands, the rule neither plans nor hides a panel; the earlier plan has
    // still been dropped.
    if (m_adManualOverride)
        return;
    // The wait is never below 2 seconds: settings of 0, 1 or 2 all give 2, and 5 gives 5.
    const int64_t wait = m_slidesAfterSeconds >= 3 ? m_slidesAfterSeconds : 2;
    if (!autoAdsActive()) {
        hideAutoAdPanel();
        return;
    }
    // The comparison is strict: with a wait of 5, a screen lasting 5 seconds gets no panel and one
    // lasting 6 shows it for the final second.
    if (isAdIntermedioMode(mode)
        && (!visibleSeconds || static_cast<double>(wait) < *visibleSeconds)) {
        // A panel the rule showed for an earlier screen goes down first.
        hideAutoAdPanel();
        // The wait starts when the delayed screen appears, so a delay of 2 and a wait of 5 bring
        // the panel up after 7 seconds. The call must be planned after hideAutoAdPanel(), which
        // cancels any planned one.
        const double delay = delaySeconds > 0.0 ? delaySeconds : 0.0;
        const ModelClock::Time showAt
            = deadlineAfter(deadlineAfter(m_clock->now(), delay), static_cast<double>(wait));
        m_adPanelWorkItem = m_clock->callAt(showAt, [this] { showAutoAdPanel(); });
        return;
    }
    hideAutoAdPanel();
}

void ScoreboardModel::showAutoAdPanel()
{
    m_adPanelWorkItem.reset();
    // Checked again when the call is due. A panel that is already up is not marked as the rule's
    // own, so the rule will not take it down later.
    if (m_adManualOverride || m_adPanelVisible)
        return;
    setAdPanelVisible(true);
    m_adShownByAuto = true;
}

void ScoreboardModel::hideAutoAdPanel()
{
    m_adPanelWorkItem.reset();
    if (m_adManualOverride || !m_adShownByAuto)
        return;
    setAdPanelVisible(false);
    m_adShownByAuto = false;
}

void ScoreboardModel::toggleAdPanel()
{
    m_adPanelWorkItem.reset();
    setAdPanelVisible(!m_adPanelVisible);
    m_adShownByAuto = false;
    // Read after the switch, so it holds the new state: true for opened by hand, false for closed
    // by hand. Either value holds the automatic rule back.
    m_adManualOverride = m_adPanelVisible;
}

void ScoreboardModel::dismissAdPanel()
{
    m_adPanelWorkItem.reset();
    // With no panel up, only the planned call is dropped; a manual choice, such as a panel closed
    // by hand, remains in force.
    if (!m_adPanelVisible)
        return;
    setAdPanelVisible(false);
    m_adShownByAuto = false;
    // Hands the panel back to the rule. Nothing is planned here; the next showIntermedio() does
    // that.
    m_adManualOverride.reset();
}

void ScoreboardModel::toggleAds()
{
    if (m_slideFiles.isEmpty() || m_intermedioMode == IntermedioMode::InicioPartido)
        return;
    // Opening the panel also switches the overlay on; closing it leaves the overlay as it is.
    if (!m_adPanelVisible)
        setOverlayEnabled(true);
    toggleAdPanel();
}

// Countdowns

void ScoreboardModel::startSetBreak(int64_t seconds)
{
    startCountdown(Countdown::SetBreak, seconds);
}

void ScoreboardModel::startWarmUp(int64_t seconds)
{
    startCountdown(Countdown::WarmUp, seconds);
}

void ScoreboardModel::invalidateSetBreakTimer()
{
    m_setBreakTimer.call.reset();
}

void ScoreboardModel::invalidateWarmUpTimer()
{
    m_warmUpTimer.call.reset();
}

QString ScoreboardModel::setBreakClockText() const
{
    return clockText(m_setBreakSecondsRemaining);
}

QString ScoreboardModel::warmUpClockText() const
{
    return clockText(m_warmUpSecondsRemaining);
}

QString ScoreboardModel::clockText(int64_t seconds)
{
    // 75 gives "1:15", 5 gives "0:05" and 3600 gives "60:00".
    const int64_t total = std::max<int64_t>(seconds, 0);
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

ScoreboardModel::CountdownTimer &ScoreboardModel::countdownTimer(Countdown which)
{
    return which == Countdown::SetBreak ? m_setBreakTimer : m_warmUpTimer;
}

int64_t ScoreboardModel::countdownSeconds(Countdown which) const
{
    return which == Countdown::SetBreak ? m_setBreakSecondsRemaining : m_warmUpSecondsRemaining;
}

void ScoreboardModel::setCountdownSeconds(Countdown which, int64_t seconds)
{
    if (which == Countdown::SetBreak)
        setSetBreakSecondsRemaining(seconds);
    else
        setWarmUpSecondsRemaining(seconds);
}

// A start with zero or less still runs one tick, so the completion action comes a second later,
// not within this call.
void ScoreboardModel::startCountdown(Countdown which, int64_t seconds)
{
    CountdownTimer &timer = countdownTimer(which);
    timer.call.reset();
    // Through zero, so that starting again with the same number is seen as a change.
    setCountdownSeconds(which, 0);
    setCountdownSeconds(which, seconds);
    // Ticks are planned from the start time, so a late tick does not shift the ones after it.
    timer.nextTick = m_clock->now() + 1s;
    timer.call = m_clock->callAt(timer.nextTick, [this, which] { countdownTick(which); });
}

void ScoreboardModel::countdownTick(Countdown which)
{
    CountdownTimer &timer = countdownTimer(which);
    // Counts down from the field itself, so a value set while the timer runs is continued from
    // there.
    const int64_t remaining = countdownSeconds(which) - 1;
    setCountdownSeconds(which, remaining);
    if (remaining > 0) {
        timer.nextTick += 1s;
        timer.call = m_clock->callAt(timer.nextTick, [this, which] { countdownTick(which); });
        return;
    }
    // Cleared before the action runs: the timer then reads as stopped, and a countdown restarted
    // by the action is not cancelled afterwards.
    timer.call.reset();
    // Brings a countdown started at zero, which has just reached -1, back to zero.
    setCountdownSeconds(which, 0);
    // A copy: the action may install another one or restart the countdown.
    const std::function<void()> finished
        = which == Countdown::SetBreak ? m_onSetBreakFinished : m_onWarmUpFinished;
    if (finished)
        finished();
}

// Match set-up and display helpers

void ScoreboardModel::configureMatch(bool doubles, int64_t pointsToWin, int64_t bestOf)
{
    Q_UNUSED(pointsToWin)
    setIsDoublesMatch(doubles);
    // The setter ignores an unchanged value, so the key is written here too and is stored even
    // when the choice stays the same. The format below is handled likewise.
    writeSetting(QStringLiteral("isDoublesMatch"), doubles);
    MatchFormat format = MatchFormat::BestOf5;
    // Any length other than 1, 3 or 7 is played as best of five.
    switch (bestOf) {
    case 1:
        format = MatchFormat::BestOf1;
        break;
    case 3:
        format = MatchFormat::BestOf3;
        break;
    case 7:
        format = MatchFormat::BestOf7;
        break;
    default:
        break;
    }
    setMatchFormat(format);
    writeSetting(QStringLiteral("matchFormat"), rawValue(format));
    resetSetScore();
}

// Empties all seven slots on both sides and gives the service to the set's first server. Names and
// the encounter's match count are untouched.
void ScoreboardModel::resetSetScore()
{
    setSetsLeft(QStringList(7, QString()));
    setSetsRight(QStringList(7, QString()));
    setCurrentSetIndex(0);
    setCurrentService(m_startingServiceForSet);
}

// Only the names of the current kind of match count: in doubles all four are needed and the
// singles names are ignored. Spaces alone do not fill a name.
bool ScoreboardModel::hasAllPlayerNames() const
{
    const auto filled = [](const QString &name) { return !trimmed(name).isEmpty(); };
    if (m_isDoublesMatch) {
        return filled(m_doublesNameLeft1) && filled(m_doublesNameLeft2)
            && filled(m_doublesNameRight1) && filled(m_doublesNameRight2);
    }
    return filled(m_nameLeft) && filled(m_nameRight);
}

// Singles show the whole trimmed name, doubles only the last words of the pair.
QString ScoreboardModel::leftDisplayName() const
{
    if (m_isDoublesMatch)
        return doublesPairLabel(m_doublesNameLeft1, m_doublesNameLeft2);
    return trimmed(m_nameLeft);
}

QString ScoreboardModel::rightDisplayName() const
{
    if (m_isDoublesMatch)
        return doublesPairLabel(m_doublesNameRight1, m_doublesNameRight2);
    return trimmed(m_nameRight);
}

std::optional<EncounterContext> ScoreboardModel::teamEncounterContext() const
{
    if (!m_isTeamEncounter)
        return std::nullopt;
    constexpr int64_t matchesPerEncounter = 6;
    return EncounterContext {m_matchesWonLeft, m_matchesWonRight, matchesPerEncounter,
                             m_isDoublesMatch};
}
