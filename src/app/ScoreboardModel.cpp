/*
 * Keeps the state of a match scoreboard in memory and mirrors the part that must outlast the
 * program into a settings store. The constructor gives the match fields their starting values and
 * then calls loadSettings, which fills the remaining fields through the read helpers at the top,
 * each of which has its own rule for absent or malformed entries. From then on the property
 * setters carry the changes: they return early on an equal value, assign the field, write it if it
 * is a stored setting, and emit the change signal last. A stored setting is tied to its setter by
 * the key text alone, so a key spelled in loadSettings must match the one its setter writes.
 */
#include "app/ScoreboardModel.h"

#include "app/HexColor.h"
#include "app/SystemClock.h"
#include "app/UserDefaults.h"
#include "engine/StrictJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The default texts of the colour settings; an unwritable colour is stored as its default.
namespace defaultHex {
// These texts serve twice: as the colour loaded when no text is stored, and as the text written
// when a colour has no hex form. Both uses must name the same constant, or a setting would come
// back as another setting's default.
constexpr char startScreenAccent[] = "#1BA3C1";
constexpr char overlayBackgroundColor[] = "#0D111A";
constexpr char overlayInkColor[] = "#F4F6FB";
constexpr char shirtColorLeft[] = "#D7263D";
constexpr char shirtColorRight[] = "#1B6CF2";
} // namespace defaultHex

// Seven null strings, the starting length of both set lists. Qt treats a null and an empty QString
// as equal, so a list of seven "" entries compares equal to this one and the set setters see no
// change.
QStringList emptySetSlots()
{
    return QStringList(7, QString());
}

// The fallback replaces a missing value only. If stringValue yields an empty text, that empty text
// is kept, so a title the user has cleared does not turn back into its default.
QString readText(const UserDefaults &defaults, const QString &key, const QString &fallback = {})
{
    return defaults.stringValue(key).value_or(fallback);
}

// Unlike readLenientBool, the caller chooses the result when boolValue yields nothing. That is
// what lets the logo, score and alert settings start as true.
bool readStrictBool(const UserDefaults &defaults, const QString &key, bool fallback)
{
    return defaults.boolValue(key).value_or(fallback);
}

// The older store read numbers and texts as truth values too: a number is true unless it is
// zero; a text is true when, after blanks, a sign and leading zeros, it starts with Y, T or a
// digit 1 to 9. Anything else, an absent key included, is false.
bool readLenientBool(const UserDefaults &defaults, const QString &key)
{
    // The raw JSON value is needed here because the rule depends on its type, which the typed
    // getters would already have filtered. A stored number 0.5 is true, while the text "0.5" is
    // false: its zero is skipped and the next character is a point.
    const QJsonValue value = defaults.value(key);
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0.0;
    // Null, an array, an object and an absent key end here as false.
    if (!value.isString())
        return false;
    const QString text = value.toString();
    // One index walks the text through the three skips in a fixed order. For "  -007" it passes
    // two blanks, the sign and two zeros and stops at 7, which gives true; "no" stops at once at
    // n, which gives false.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // At most one sign is passed, so "--1" stops at the second minus and reads as false.
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    // An empty text, a lone sign and "000" all run out here. The test must come before at(i),
    // which requires an index inside the text.
    if (i >= text.size())
        return false;
    const QChar first = text.at(i);
    // The search is case-sensitive, hence both cases of Y and T. Zero is left out because the loop
    // above has already consumed the leading ones.
    return QStringLiteral("YyTt123456789").contains(first);
}

// No range is applied here; a setting with limits is clamped by loadSettings after the read.
int64_t readStrictInt(const UserDefaults &defaults, const QString &key, int64_t fallback)
{
    return defaults.integerValue(key).value_or(fallback);
}

// The default goes through the same parser as a stored text. It stands in for a missing text only;
// a text that is present is handed to colorFromHex as it is.
QColor readColor(const UserDefaults &defaults, const QString &key, const char *defaultText)
{
    return colorFromHex(readText(defaults, key, QString::fromLatin1(defaultText)));
}

// All or nothing, like the customizations below: ["a.png", 3, "b.png"] gives an empty list, not
// the two texts. An empty result can therefore mean an absent key, a value that is no array, a bad
// element or a list that really is empty.
QStringList readTextList(const UserDefaults &defaults, const QString &key)
{
    const QJsonValue value = defaults.value(key);
    if (!value.isArray())
        return {};
    QStringList list;
    for (const QJsonValue element : value.toArray()) {
        if (!element.isString())
            return {};
        list.append(element.toString());
    }
    return list;
}

// Two different failures lead to the same fallback: no stored text, and a text that fromRaw does
// not recognise. The unrecognised text stays in the store until a setter writes another value over
// it; setting the fallback itself writes nothing, because the setter already finds it in use.
template<typename Enum>
Enum readRaw(const UserDefaults &defaults, const QString &key,
             std::optional<Enum> (*fromRaw)(const QString &), Enum fallback)
{
    const auto text = defaults.stringValue(key);
    if (!text)
        return fallback;
    return fromRaw(*text).value_or(fallback);
}

// The whole map or nothing: one bad entry empties it.
ScoreboardModel::TVCustomizationMap readCustomizations(const UserDefaults &defaults)
{
    const QJsonValue value = defaults.value(QStringLiteral("tvCustomizations"));
    // An absent key gives an undefined value, which is no object either, so a first run starts
    // with an empty map.
    if (!value.isObject())
        return {};
    // The strict reader works on bytes, so the object, already parsed by Qt, is turned back into
    // JSON text first. The reader then applies its own checks to the entries, instead of the
    // lenient conversions of QJsonValue.
    const QByteArray bytes = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // The map is built inside the callback and leaves it only when all entries have been read. A
    // failed read yields no value, and value_or turns that into an empty map, so a half-filled one
    // cannot get out.
    return strictjson::readDocument<ScoreboardModel::TVCustomizationMap>(
               bytes,
               [](const strictjson::Json &json) {
                   ScoreboardModel::TVCustomizationMap map;
                   for (const auto &[key, entry] : strictjson::requireObject(json).items()) {
                       map.insert(QString::fromStdString(key),
                                  TVThemeCustomization::fromJson(entry));
                   }
                   return map;
               })
        .value_or(ScoreboardModel::TVCustomizationMap());
}

} // namespace

// A clock passed in stays the caller's and must outlive the model; with a null clock the model
// creates and owns a SystemClock. m_clock reads m_ownedClock, and members are initialised in the
// order the class declares them, so m_ownedClock must be declared first. The service sides are
// plain literals, the same in any language, while the names shown to the user go through tr().
ScoreboardModel::ScoreboardModel(UserDefaults &defaults, ModelClock *clock, QObject *parent)
    : ScoreModelLink(parent)
    , m_defaults(defaults)
    , m_ownedClock(clock ? nullptr : std::make_unique<SystemClock>())
    , m_clock(clock ? clock : m_ownedClock.get())
    , m_teamNameLeft(tr("Local"))
    , m_teamNameRight(tr("Visitante"))
    , m_currentService(QStringLiteral("Izquierda"))
    , m_nameLeft(tr("Jugador Local"))
    , m_nameRight(tr("Jugador Visitante"))
    , m_setsLeft(emptySetSlots())
    , m_setsRight(emptySetSlots())
    , m_startingServiceForSet(QStringLiteral("Izquierda"))
{
    // Runs last because it assigns to members that must already be constructed. The names, sets
    // and service given above are not among the settings it reads, so they start afresh with each
    // model.
    loadSettings();
}

// Passing a null clock makes the main constructor create the SystemClock.
ScoreboardModel::ScoreboardModel(QObject *parent)
    : ScoreboardModel(UserDefaults::standard(), nullptr, parent)
{ }

// Defined here, where the clock types are complete, as the deleter of m_ownedClock needs.
ScoreboardModel::~ScoreboardModel() = default;

// Assigns the fields directly instead of calling the setters, so loading emits no signal and
// writes nothing back to the store.
void ScoreboardModel::loadSettings()
{
    const UserDefaults &d = m_defaults;
    m_startScreenStyle = readText(d, QStringLiteral("startScreenStyle"), QStringLiteral("ettu"));
    m_startScreenTitle
        = readText(d, QStringLiteral("startScreenTitle"), QStringLiteral("INICIO DE PARTIDO"));
    m_startScreenSubtitle = readText(d, QStringLiteral("startScreenSubtitle"));
    m_startScreenTime = readText(d, QStringLiteral("startScreenTime"));
    m_startScreenPhase = readText(d, QStringLiteral("startScreenPhase"));
    // The text is parsed once, at load; after that the field holds a QColor and the text exists
    // only in the store.
    m_startScreenAccent
        = readColor(d, QStringLiteral("startScreenAccent"), defaultHex::startScreenAccent);
    m_startScreenShowLogo = readStrictBool(d, QStringLiteral("startScreenShowLogo"), true);
    m_teamCodeLeft = readText(d, QStringLiteral("teamCodeLeft"));
    m_teamCodeRight = readText(d, QStringLiteral("teamCodeRight"));
    // The lenient reader has no fallback argument, so an absent key means singles, and a number or
    // text left by the older store still counts.
    m_isDoublesMatch = readLenientBool(d, QStringLiteral("isDoublesMatch"));
    m_showPartialSets = readLenientBool(d, QStringLiteral("showPartialSets"));
    m_overlayColorMode = readText(d, QStringLiteral("overlayColorMode"), QStringLiteral("default"));
    // The key ends in Hex although the field is named Color. The setter uses the same key;
    // renaming it in one place would lose the stored colour.
    m_overlayBackgroundColor
        = readColor(d, QStringLiteral("overlayBackgroundHex"), defaultHex::overlayBackgroundColor);
    m_overlayInkColor = readColor(d, QStringLiteral("overlayInkHex"), defaultHex::overlayInkColor);
    m_overlayStyle = readText(d, QStringLiteral("overlayStyle"), QStringLiteral("cristal"));
    m_shirtColorLeft = readColor(d, QStringLiteral("shirtColorLeft"), defaultHex::shirtColorLeft);
    m_shirtColorRight
        = readColor(d, QStringLiteral("shirtColorRight"), defaultHex::shirtColorRight);
    // Older releases kept only whether the shirt badge was on; that is read until the new key
    // is written.
    m_overlayBadgeMode = readText(d, QStringLiteral("overlayBadgeMode"),
                                  readLenientBool(d, QStringLiteral("overlayShowShirts"))
                                      ? QStringLiteral("shirt")
                                      : QStringLiteral("crest"));
    m_flagCountryLeft = readText(d, QStringLiteral("flagCountryLeft"), QStringLiteral("ES"));
    m_flagCountryRight = readText(d, QStringLiteral("flagCountryRight"), QStringLiteral("PT"));
    m_selectedImagePath = readText(d, QStringLiteral("selectedImagePath"));
    // Enums are stored as texts, so reordering the enumerators does not change the meaning of what
    // is stored.
    m_mediaMode = readRaw(d, QStringLiteral("mediaMode"), mediaModeFromRaw, MediaMode::Imagen);
    m_slideFiles = readTextList(d, QStringLiteral("slideFiles"));
    m_slideSeconds = readStrictInt(d, QStringLiteral("slideSeconds"), 8);
    m_slideShuffle = readLenientBool(d, QStringLiteral("slideShuffle"));
    // Likewise, older releases only knew whether slides were shown in breaks.
    m_adsMode
        = readText(d, QStringLiteral("adsMode"),
                   readLenientBool(d, QStringLiteral("slidesInBreaks")) ? QStringLiteral("auto")
                                                                        : QStringLiteral("manual"));
    m_adCorner = readText(d, QStringLiteral("adCorner"), QStringLiteral("abajoDer"));
    // The template argument is spelled out because the int literals and the int64_t value would
    // otherwise deduce different types. A stored 140 becomes 100 and a stored -5 becomes 0, in
    // memory; the store keeps its number until the setter writes.
    m_adBackgroundPercent
        = std::clamp<int64_t>(readStrictInt(d, QStringLiteral("adBackgroundPercent"), 0), 0, 100);
    // Here the lower bound is 50, so a stored 20 loads as 50 and a stored 250 as 180.
    m_adCornerPercent
        = std::clamp<int64_t>(readStrictInt(d, QStringLiteral("adCornerPercent"), 100), 50, 180);
    m_slidesAfterSeconds = readStrictInt(d, QStringLiteral("slidesAfterSeconds"), 12);
    m_videoPath = readText(d, QStringLiteral("videoPath"));
    m_videoSound = readLenientBool(d, QStringLiteral("videoSound"));
    m_tvShowLogos = readStrictBool(d, QStringLiteral("tvShowLogos"), true);
    m_tvShowMatchScore = readStrictBool(d, QStringLiteral("tvShowMatchScore"), true);
    m_tvShowPointAlerts = readStrictBool(d, QStringLiteral("tvShowPointAlerts"), true);
    m_tvLayoutMode
        = readRaw(d, QStringLiteral("tvLayoutMode"), tvLayoutModeFromRaw, TVLayoutMode::Preset1);
    m_generalLayoutMode = readRaw(d, QStringLiteral("generalLayoutMode"), generalLayoutModeFromRaw,
                                  GeneralLayoutMode::Led);
    m_tvCustomizations = readCustomizations(d);
    m_matchFormat
        = readRaw(d, QStringLiteral("matchFormat"), matchFormatFromRaw, MatchFormat::BestOf5);
}

// A failed write keeps the value in use, and the next change writes again; the panel learns of
// the failure through the file-write monitor.
void ScoreboardModel::writeSetting(const QString &key, const QJsonValue &value)
{
    m_defaults.setValue(key, value);
}

void ScoreboardModel::writeColorSetting(const QString &key, const QColor &color,
                                        const char *defaultText)
{
    // The field keeps the colour the user chose even when hexString yields no text for it. Such a
    // colour stays in use until the program ends, and the next start loads the default instead.
    writeSetting(key, hexString(color).value_or(QString::fromLatin1(defaultText)));
}

// Holds one action: a second call replaces the first, and an empty function clears it. No signal
// is emitted. setOnWarmUpFinished works the same way with its own action, so the two countdowns
// cannot call each other's.
void ScoreboardModel::setOnSetBreakFinished(std::function<void()> action)
{
    m_onSetBreakFinished = std::move(action);
}

void ScoreboardModel::setOnWarmUpFinished(std::function<void()> action)
{
    m_onWarmUpFinished = std::move(action);
}

void ScoreboardModel::setAdsMode(const QString &value)
{
    // Choosing the mode already in use ends here, so it leaves a manual override of the panel in
    // place. Going from "auto" to "manual", or back, clears it.
    if (m_adsMode == value)
        return;
    m_adsMode = value;
    writeSetting(QStringLiteral("adsMode"), value);
    // A new mode hands the advertising panel back to the automatic rule.
    m_adManualOverride.reset();
    // Comes after the reset, so a slot that runs at once sees the new mode and no override
    // together.
    Q_EMIT adsModeChanged();
}

// The pattern of the setters for state that is not stored: compare, assign, emit. The comparison
// also ends feedback loops, since a view that writes the same value back causes no second signal.
// Emitting after the assignment lets a slot read the new value from the model.
void ScoreboardModel::setTeamNameLeft(const QString &value)
{
    if (m_teamNameLeft == value)
        return;
    m_teamNameLeft = value;
    Q_EMIT teamNameLeftChanged();
}

void ScoreboardModel::setTeamNameRight(const QString &value)
{
    if (m_teamNameRight == value)
        return;
    m_teamNameRight = value;
    Q_EMIT teamNameRightChanged();
}

// The text is taken as given. startingServiceForSet is a separate field and does not follow.
void ScoreboardModel::setCurrentService(const QString &value)
{
    if (m_currentService == value)
        return;
    m_currentService = value;
    Q_EMIT currentServiceChanged();
}

void ScoreboardModel::setNameLeft(const QString &value)
{
    if (m_nameLeft == value)
        return;
    m_nameLeft = value;
    Q_EMIT nameLeftChanged();
}

void ScoreboardModel::setNameRight(const QString &value)
{
    if (m_nameRight == value)
        return;
    m_nameRight = value;
    Q_EMIT nameRightChanged();
}

void ScoreboardModel::setDoublesNameLeft1(const QString &value)
{
    if (m_doublesNameLeft1 == value)
        return;
    m_doublesNameLeft1 = value;
    Q_EMIT doublesNameLeft1Changed();
}

void ScoreboardModel::setDoublesNameLeft2(const QString &value)
{
    if (m_doublesNameLeft2 == value)
        return;
    m_doublesNameLeft2 = value;
    Q_EMIT doublesNameLeft2Changed();
}

void ScoreboardModel::setDoublesNameRight1(const QString &value)
{
    if (m_doublesNameRight1 == value)
        return;
    m_doublesNameRight1 = value;
    Q_EMIT doublesNameRight1Changed();
}

void ScoreboardModel::setDoublesNameRight2(const QString &value)
{
    if (m_doublesNameRight2 == value)
        return;
    m_doublesNameRight2 = value;
    Q_EMIT doublesNameRight2Changed();
}

// The list is replaced as a whole and compared entry by entry, so changing one slot means passing
// a full list, and several changed slots cost one signal. The length is not checked; a caller that
// relies on the seven starting slots must keep them.
void ScoreboardModel::setSetsLeft(const QStringList &value)
{
    if (m_setsLeft == value)
        return;
    m_setsLeft = value;
    Q_EMIT setsLeftChanged();
}

void ScoreboardModel::setSetsRight(const QStringList &value)
{
    if (m_setsRight == value)
        return;
    m_setsRight = value;
    Q_EMIT setsRightChanged();
}

// Sets this side's count alone and does not derive it from the set lists, so whoever changes the
// sets must also update the count.
void ScoreboardModel::setMatchesWonLeft(int64_t value)
{
    if (m_matchesWonLeft == value)
        return;
    m_matchesWonLeft = value;
    Q_EMIT matchesWonLeftChanged();
}

void ScoreboardModel::setMatchesWonRight(int64_t value)
{
    if (m_matchesWonRight == value)
        return;
    m_matchesWonRight = value;
    Q_EMIT matchesWonRightChanged();
}

void ScoreboardModel::setIntermedioMode(IntermedioMode value)
{
    if (m_intermedioMode == value)
        return;
    m_intermedioMode = value;
    Q_EMIT intermedioModeChanged();
}

void ScoreboardModel::setShowIntermedioMatchScore(bool value)
{
    if (m_showIntermedioMatchScore == value)
        return;
    m_showIntermedioMatchScore = value;
    Q_EMIT showIntermedioMatchScoreChanged();
}

void ScoreboardModel::setShowDoublesDeciderPopup(bool value)
{
    if (m_showDoublesDeciderPopup == value)
        return;
    m_showDoublesDeciderPopup = value;
    Q_EMIT showDoublesDeciderPopupChanged();
}

void ScoreboardModel::setShowDoublesPairSelector(bool value)
{
    if (m_showDoublesPairSelector == value)
        return;
    m_showDoublesPairSelector = value;
    Q_EMIT showDoublesPairSelectorChanged();
}

// Not written to the store and not read by loadSettings, so the overlay's on or off state does not
// carry over to the next start, although its style and colours do.
void ScoreboardModel::setOverlayEnabled(bool value)
{
    if (m_overlayEnabled == value)
        return;
    m_overlayEnabled = value;
    Q_EMIT overlayEnabledChanged();
}

void ScoreboardModel::setShowStartScreen(bool value)
{
    if (m_showStartScreen == value)
        return;
    m_showStartScreen = value;
    Q_EMIT showStartScreenChanged();
}

// The pattern of the setters for stored settings: the write comes between the assignment and the
// signal, so a slot that reads the store finds the value already handed over. The early return
// also spares the store a write when nothing changed.
void ScoreboardModel::setStartScreenStyle(const QString &value)
{
    if (m_startScreenStyle == value)
        return;
    m_startScreenStyle = value;
    writeSetting(QStringLiteral("startScreenStyle"), value);
    Q_EMIT startScreenStyleChanged();
}

void ScoreboardModel::setStartScreenTitle(const QString &value)
{
    if (m_startScreenTitle == value)
        return;
    m_startScreenTitle = value;
    writeSetting(QStringLiteral("startScreenTitle"), value);
    Q_EMIT startScreenTitleChanged();
}

void ScoreboardModel::setStartScreenSubtitle(const QString &value)
{
    if (m_startScreenSubtitle == value)
        return;
    m_startScreenSubtitle = value;
    writeSetting(QStringLiteral("startScreenSubtitle"), value);
    Q_EMIT startScreenSubtitleChanged();
}

void ScoreboardModel::setStartScreenTime(const QString &value)
{
    if (m_startScreenTime == value)
        return;
    m_startScreenTime = value;
    writeSetting(QStringLiteral("startScreenTime"), value);
    Q_EMIT startScreenTimeChanged();
}

void ScoreboardModel::setStartScreenPhase(const QString &value)
{
    if (m_startScreenPhase == value)
        return;
    m_startScreenPhase = value;
    writeSetting(QStringLiteral("startScreenPhase"), value);
    Q_EMIT startScreenPhaseChanged();
}

void ScoreboardModel::setStartScreenAccent(const QColor &value)
{
    // QColor compares the colour specification as well as the components, so the same red given
    // once as RGB and once as HSV counts as a change and is written and signalled again.
    if (m_startScreenAccent == value)
        return;
    m_startScreenAccent = value;
    writeColorSetting(QStringLiteral("startScreenAccent"), value, defaultHex::startScreenAccent);
    Q_EMIT startScreenAccentChanged();
}

void ScoreboardModel::setStartScreenShowLogo(bool value)
{
    if (m_startScreenShowLogo == value)
        return;
    m_startScreenShowLogo = value;
    writeSetting(QStringLiteral("startScreenShowLogo"), value);
    Q_EMIT startScreenShowLogoChanged();
}

void ScoreboardModel::setTeamCodeLeft(const QString &value)
{
    if (m_teamCodeLeft == value)
        return;
    m_teamCodeLeft = value;
    writeSetting(QStringLiteral("teamCodeLeft"), value);
    Q_EMIT teamCodeLeftChanged();
}

void ScoreboardModel::setTeamCodeRight(const QString &value)
{
    if (m_teamCodeRight == value)
        return;
    m_teamCodeRight = value;
    writeSetting(QStringLiteral("teamCodeRight"), value);
    Q_EMIT teamCodeRightChanged();
}

void ScoreboardModel::setIsDoublesMatch(bool value)
{
    if (m_isDoublesMatch == value)
        return;
    m_isDoublesMatch = value;
    writeSetting(QStringLiteral("isDoublesMatch"), value);
    Q_EMIT isDoublesMatchChanged();
}

// An empty optional means that no side has a timeout running, and it equals only another empty
// one. Left after none emits, Left after Left does not, and none after Left emits again.
void ScoreboardModel::setTimeoutRunningSide(std::optional<ScoreSide> value)
{
    if (m_timeoutRunningSide == value)
        return;
    m_timeoutRunningSide = value;
    Q_EMIT timeoutRunningSideChanged();
}

// Stores and announces the number it is given; the counting is done by the caller. Reaching zero
// here does not clear the running side.
void ScoreboardModel::setTimeoutSecondsLeft(int64_t value)
{
    if (m_timeoutSecondsLeft == value)
        return;
    m_timeoutSecondsLeft = value;
    Q_EMIT timeoutSecondsLeftChanged();
}

// Independent of timeoutRunningSide and of the seconds left: a caller that starts or ends a
// timeout must set all the fields concerned, and views get a separate signal for each one that
// changed.
void ScoreboardModel::setTimeoutLeftActive(bool value)
{
    if (m_timeoutLeftActive == value)
        return;
    m_timeoutLeftActive = value;
    Q_EMIT timeoutLeftActiveChanged();
}

void ScoreboardModel::setTimeoutRightActive(bool value)
{
    if (m_timeoutRightActive == value)
        return;
    m_timeoutRightActive = value;
    Q_EMIT timeoutRightActiveChanged();
}

// Yellow cards are a count while the red card is a flag, and neither setter changes the other's
// field.
void ScoreboardModel::setYellowCardsLeft(int64_t value)
{
    if (m_yellowCardsLeft == value)
        return;
    m_yellowCardsLeft = value;
    Q_EMIT yellowCardsLeftChanged();
}

void ScoreboardModel::setRedCardLeft(bool value)
{
    if (m_redCardLeft == value)
        return;
    m_redCardLeft = value;
    Q_EMIT redCardLeftChanged();
}

void ScoreboardModel::setYellowCardsRight(int64_t value)
{
    if (m_yellowCardsRight == value)
        return;
    m_yellowCardsRight = value;
    Q_EMIT yellowCardsRightChanged();
}

void ScoreboardModel::setRedCardRight(bool value)
{
    if (m_redCardRight == value)
        return;
    m_redCardRight = value;
    Q_EMIT redCardRightChanged();
}

void ScoreboardModel::setLeftLogo(const QImage &value)
{
    // Two images that share their data compare equal at once; otherwise QImage compares pixels,
    // which can be slow for a large logo. Assigning shares the data instead of copying it. The
    // logos are not written to the store.
    if (m_leftLogo == value)
        return;
    m_leftLogo = value;
    Q_EMIT leftLogoChanged();
}

void ScoreboardModel::setRightLogo(const QImage &value)
{
    if (m_rightLogo == value)
        return;
    m_rightLogo = value;
    Q_EMIT rightLogoChanged();
}

void ScoreboardModel::setEventLogo(const QImage &value)
{
    if (m_eventLogo == value)
        return;
    m_eventLogo = value;
    Q_EMIT eventLogoChanged();
}

void ScoreboardModel::setShowPartialSets(bool value)
{
    if (m_showPartialSets == value)
        return;
    m_showPartialSets = value;
    writeSetting(QStringLiteral("showPartialSets"), value);
    Q_EMIT showPartialSetsChanged();
}

void ScoreboardModel::setOverlayColorMode(const QString &value)
{
    if (m_overlayColorMode == value)
        return;
    m_overlayColorMode = value;
    writeSetting(QStringLiteral("overlayColorMode"), value);
    Q_EMIT overlayColorModeChanged();
}

void ScoreboardModel::setOverlayBackgroundColor(const QColor &value)
{
    if (m_overlayBackgroundColor == value)
        return;
    m_overlayBackgroundColor = value;
    // Must use the key and the default that loadSettings uses for this colour.
    writeColorSetting(QStringLiteral("overlayBackgroundHex"), value,
                      defaultHex::overlayBackgroundColor);
    Q_EMIT overlayBackgroundColorChanged();
}

void ScoreboardModel::setOverlayInkColor(const QColor &value)
{
    if (m_overlayInkColor == value)
        return;
    m_overlayInkColor = value;
    writeColorSetting(QStringLiteral("overlayInkHex"), value, defaultHex::overlayInkColor);
    Q_EMIT overlayInkColorChanged();
}

void ScoreboardModel::setOverlayStyle(const QString &value)
{
    if (m_overlayStyle == value)
        return;
    m_overlayStyle = value;
    writeSetting(QStringLiteral("overlayStyle"), value);
    Q_EMIT overlayStyleChanged();
}

void ScoreboardModel::setShirtColorLeft(const QColor &value)
{
    if (m_shirtColorLeft == value)
        return;
    m_shirtColorLeft = value;
    writeColorSetting(QStringLiteral("shirtColorLeft"), value, defaultHex::shirtColorLeft);
    Q_EMIT shirtColorLeftChanged();
}

void ScoreboardModel::setShirtColorRight(const QColor &value)
{
    if (m_shirtColorRight == value)
        return;
    m_shirtColorRight = value;
    writeColorSetting(QStringLiteral("shirtColorRight"), value, defaultHex::shirtColorRight);
    Q_EMIT shirtColorRightChanged();
}

void ScoreboardModel::setOverlayBadgeMode(const QString &value)
{
    // If "shirt" was derived from the older overlayShowShirts key, setting "shirt" again stops
    // here and writes nothing, so the older key goes on deciding at the next start. A different
    // value is written under the new key, which takes over from then on.
    if (m_overlayBadgeMode == value)
        return;
    m_overlayBadgeMode = value;
    writeSetting(QStringLiteral("overlayBadgeMode"), value);
    Q_EMIT overlayBadgeModeChanged();
}

void ScoreboardModel::setFlagCountryLeft(const QString &value)
{
    if (m_flagCountryLeft == value)
        return;
    m_flagCountryLeft = value;
    writeSetting(QStringLiteral("flagCountryLeft"), value);
    Q_EMIT flagCountryLeftChanged();
}

void ScoreboardModel::setFlagCountryRight(const QString &value)
{
    if (m_flagCountryRight == value)
        return;
    m_flagCountryRight = value;
    writeSetting(QStringLiteral("flagCountryRight"), value);
    Q_EMIT flagCountryRightChanged();
}

// Changing who starts the set does not move the current service; a caller that wants both sets
// both.
void ScoreboardModel::setStartingServiceForSet(const QString &value)
{
    if (m_startingServiceForSet == value)
        return;
    m_startingServiceForSet = value;
    Q_EMIT startingServiceForSetChanged();
}

void ScoreboardModel::setLeftLettersSet(LettersSet value)
{
    if (m_leftLettersSet == value)
        return;
    m_leftLettersSet = value;
    Q_EMIT leftLettersSetChanged();
}

void ScoreboardModel::setSelectedImagePath(const QString &value)
{
    if (m_selectedImagePath == value)
        return;
    m_selectedImagePath = value;
    writeSetting(QStringLiteral("selectedImagePath"), value);
    Q_EMIT selectedImagePathChanged();
}

void ScoreboardModel::setMediaMode(MediaMode value)
{
    if (m_mediaMode == value)
        return;
    m_mediaMode = value;
    // rawValue must give a text that mediaModeFromRaw accepts, or the next load would fall back to
    // Imagen.
    writeSetting(QStringLiteral("mediaMode"), rawValue(value));
    Q_EMIT mediaModeChanged();
}

void ScoreboardModel::setSlideFiles(const QStringList &value)
{
    if (m_slideFiles == value)
        return;
    m_slideFiles = value;
    // Produces an array made up of strings, the one shape readTextList accepts. An empty list is
    // stored as an empty array and loads as an empty list again.
    writeSetting(QStringLiteral("slideFiles"), QJsonArray::fromStringList(value));
    Q_EMIT slideFilesChanged();
}

void ScoreboardModel::setSlideSeconds(int64_t value)
{
    if (m_slideSeconds == value)
        return;
    m_slideSeconds = value;
    // The cast picks one QJsonValue constructor. Where int64_t is long, as on 64-bit Linux, it is
    // a different type from qint64 and the call would be ambiguous between the numeric overloads.
    writeSetting(QStringLiteral("slideSeconds"), qint64(value));
    Q_EMIT slideSecondsChanged();
}

void ScoreboardModel::setSlideShuffle(bool value)
{
    if (m_slideShuffle == value)
        return;
    m_slideShuffle = value;
    writeSetting(QStringLiteral("slideShuffle"), value);
    Q_EMIT slideShuffleChanged();
}

void ScoreboardModel::setAdCorner(const QString &value)
{
    if (m_adCorner == value)
        return;
    m_adCorner = value;
    writeSetting(QStringLiteral("adCorner"), value);
    Q_EMIT adCornerChanged();
}

// The value is used and stored as given; the range 0 to 100 is applied when it is loaded. The
// caller keeps it in range, so that the panel looks the same after a restart.
void ScoreboardModel::setAdBackgroundPercent(int64_t value)
{
    if (m_adBackgroundPercent == value)
        return;
    m_adBackgroundPercent = value;
    writeSetting(QStringLiteral("adBackgroundPercent"), qint64(value));
    Q_EMIT adBackgroundPercentChanged();
}

// As with the background, the range, here 50 to 180, belongs to loading and not to this setter.
void ScoreboardModel::setAdCornerPercent(int64_t value)
{
    if (m_adCornerPercent == value)
        return;
    m_adCornerPercent = value;
    writeSetting(QStringLiteral("adCornerPercent"), qint64(value));
    Q_EMIT adCornerPercentChanged();
}

// Changes the visible state alone. It neither records a manual override nor touches the ads mode,
// and it is not stored.
void ScoreboardModel::setAdPanelVisible(bool value)
{
    if (m_adPanelVisible == value)
        return;
    m_adPanelVisible = value;
    Q_EMIT adPanelVisibleChanged();
}

void ScoreboardModel::setSlidesAfterSeconds(int64_t value)
{
    if (m_slidesAfterSeconds == value)
        return;
    m_slidesAfterSeconds = value;
    writeSetting(QStringLiteral("slidesAfterSeconds"), qint64(value));
    Q_EMIT slidesAfterSecondsChanged();
}

void ScoreboardModel::setVideoPath(const QString &value)
{
    if (m_videoPath == value)
        return;
    m_videoPath = value;
    writeSetting(QStringLiteral("videoPath"), value);
    Q_EMIT videoPathChanged();
}

// Kept in memory only, so a new start knows of no failed path, even though videoPath itself is
// restored.
void ScoreboardModel::setFailedVideoPath(const QString &value)
{
    if (m_failedVideoPath == value)
        return;
    m_failedVideoPath = value;
    Q_EMIT failedVideoPathChanged();
}

void ScoreboardModel::setVideoSound(bool value)
{
    if (m_videoSound == value)
        return;
    m_videoSound = value;
    writeSetting(QStringLiteral("videoSound"), value);
    Q_EMIT videoSoundChanged();
}

void ScoreboardModel::setTvShowLogos(bool value)
{
    if (m_tvShowLogos == value)
        return;
    m_tvShowLogos = value;
    writeSetting(QStringLiteral("tvShowLogos"), value);
    Q_EMIT tvShowLogosChanged();
}

void ScoreboardModel::setTvShowMatchScore(bool value)
{
    if (m_tvShowMatchScore == value)
        return;
    m_tvShowMatchScore = value;
    writeSetting(QStringLiteral("tvShowMatchScore"), value);
    Q_EMIT tvShowMatchScoreChanged();
}

void ScoreboardModel::setTvShowPointAlerts(bool value)
{
    if (m_tvShowPointAlerts == value)
        return;
    m_tvShowPointAlerts = value;
    writeSetting(QStringLiteral("tvShowPointAlerts"), value);
    Q_EMIT tvShowPointAlertsChanged();
}

// Not stored, so it has to be set again after a start, unlike tvShowMatchScore, which is loaded.
void ScoreboardModel::setIsTeamEncounter(bool value)
{
    if (m_isTeamEncounter == value)
        return;
    m_isTeamEncounter = value;
    Q_EMIT isTeamEncounterChanged();
}

void ScoreboardModel::setTvLayoutMode(TVLayoutMode value)
{
    if (m_tvLayoutMode == value)
        return;
    m_tvLayoutMode = value;
    writeSetting(QStringLiteral("tvLayoutMode"), rawValue(value));
    Q_EMIT tvLayoutModeChanged();
}

void ScoreboardModel::setGeneralLayoutMode(GeneralLayoutMode value)
{
    if (m_generalLayoutMode == value)
        return;
    m_generalLayoutMode = value;
    writeSetting(QStringLiteral("generalLayoutMode"), rawValue(value));
    Q_EMIT generalLayoutModeChanged();
}

// Changes the map in memory and announces it; nothing is written to the store here.
void ScoreboardModel::setTvCustomizations(const TVCustomizationMap &value)
{
    if (m_tvCustomizations == value)
        return;
    m_tvCustomizations = value;
    Q_EMIT tvCustomizationsChanged();
}

void ScoreboardModel::setTvBackgroundImages(const BackgroundImageMap &value)
{
    if (m_tvBackgroundImages == value)
        return;
    m_tvBackgroundImages = value;
    Q_EMIT tvBackgroundImagesChanged();
}

// Changes the format alone: the set lists, the set index and the matches won stay as they are, so
// a change during a match keeps the score.
void ScoreboardModel::setMatchFormat(MatchFormat value)
{
    if (m_matchFormat == value)
        return;
    m_matchFormat = value;
    writeSetting(QStringLiteral("matchFormat"), rawValue(value));
    Q_EMIT matchFormatChanged();
}

// Going from 1 to 0 only emits the signal; the action given to setOnSetBreakFinished is not called
// from here. The code that runs the countdown has to call it.
void ScoreboardModel::setSetBreakSecondsRemaining(int64_t value)
{
    if (m_setBreakSecondsRemaining == value)
        return;
    m_setBreakSecondsRemaining = value;
    Q_EMIT setBreakSecondsRemainingChanged();
}

// An empty optional clears the summary. Two filled ones are compared by content, so setting an
// equal summary again is not announced.
void ScoreboardModel::setLastFinishedMatch(const std::optional<FinishedMatchSummary> &value)
{
    if (m_lastFinishedMatch == value)
        return;
    m_lastFinishedMatch = value;
    Q_EMIT lastFinishedMatchChanged();
}

// As with the set break, reaching zero here does not run the warm-up action.
void ScoreboardModel::setWarmUpSecondsRemaining(int64_t value)
{
    if (m_warmUpSecondsRemaining == value)
        return;
    m_warmUpSecondsRemaining = value;
    Q_EMIT warmUpSecondsRemainingChanged();
}

// Only the flag changes. Names, sets, cards, logos and colours stay in their left and right
// fields, so readers must take the flag into account themselves.
void ScoreboardModel::setIsSwapped(bool value)
{
    if (m_isSwapped == value)
        return;
    m_isSwapped = value;
    Q_EMIT isSwappedChanged();
}

// Nothing here ties the index to the length of the set lists. With the seven starting slots, 0 to
// 6 are the positions that exist, so code that uses it as a list position must check it first.
void ScoreboardModel::setCurrentSetIndex(int64_t value)
{
    if (m_currentSetIndex == value)
        return;
    m_currentSetIndex = value;
    Q_EMIT currentSetIndexChanged();
}
