#pragma once

#include "app/ModelClock.h"
#include "app/ModelTypes.h"
#include "engine/FinishedMatchSummary.h"
#include "engine/IntermedioMode.h"
#include "engine/ScoreModelLink.h"
#include "engine/ScoreRules.h"
#include "engine/ScoreTypes.h"
#include "projector/ImageDecoding.h"
#include "projector/ProjectorTypes.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonValue>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class UserDefaults;

// The one shared, observable display and settings state: the mirrored score, the live
// presentation (interludes, advertising panel, countdowns, timeouts, cards, logos), the persisted
// settings and the slide, background and design-colour stores. Every window, the overlay and the
// server read it; nobody polls it: each field announces its change through its own signal, and a
// setter given the value the field already holds does nothing.
//
// Settings are read once, when the model is made, and each one is written to the settings store
// the moment its field changes (the design overrides only by saveCustomizations()). Interludes,
// the advertising panel and the countdowns wait on the model's clock. Main thread only.
class ScoreboardModel final : public ScoreModelLink
{
    Q_OBJECT

public:
    using TVCustomizationMap = QMap<QString, TVThemeCustomization>;
    using BackgroundImageMap = QHash<QString, QImage>;

    // The interludes during which the advertising panel may come up by itself.
    static constexpr std::array<IntermedioMode, 4> adIntermedioModes {
        IntermedioMode::Set, IntermedioMode::Match, IntermedioMode::Warmup,
        IntermedioMode::Timeout};
    // Extensions of slide images that are stored exactly as picked.
    static constexpr std::array<const char *, 5> slideKeptExtensions {"png", "jpg", "jpeg", "gif",
                                                                      "webp"};

    // Reads every setting from `defaults`. Without a clock the model runs its own SystemClock.
    // Both must outlive the model.
    explicit ScoreboardModel(UserDefaults &defaults, ModelClock *clock = nullptr,
                             QObject *parent = nullptr);
    // The program's model, on the program's settings store.
    explicit ScoreboardModel(QObject *parent = nullptr);
    ~ScoreboardModel() override;

    // The clock the model's countdowns run on; screens that tick (the slideshow) share it.
    ModelClock &clock() const { return *m_clock; }

    // Fields. Those with a setting are written under their key on every change.

    // The score as the panel copies it from the engine. The service side and the set's first
    // server are "Izquierda" or "Derecha"; each side has seven set slots, a set's points as
    // decimal text or empty while the set is not recorded.
    const QString &teamNameLeft() const { return m_teamNameLeft; }
    void setTeamNameLeft(const QString &value);
    const QString &teamNameRight() const { return m_teamNameRight; }
    void setTeamNameRight(const QString &value);
    const QString &currentService() const { return m_currentService; }
    void setCurrentService(const QString &value);
    const QString &nameLeft() const { return m_nameLeft; }
    void setNameLeft(const QString &value);
    const QString &nameRight() const { return m_nameRight; }
    void setNameRight(const QString &value);
    const QString &doublesNameLeft1() const { return m_doublesNameLeft1; }
    void setDoublesNameLeft1(const QString &value);
    const QString &doublesNameLeft2() const { return m_doublesNameLeft2; }
    void setDoublesNameLeft2(const QString &value);
    const QString &doublesNameRight1() const { return m_doublesNameRight1; }
    void setDoublesNameRight1(const QString &value);
    const QString &doublesNameRight2() const { return m_doublesNameRight2; }
    void setDoublesNameRight2(const QString &value);
    const QStringList &setsLeft() const { return m_setsLeft; }
    void setSetsLeft(const QStringList &value);
    const QStringList &setsRight() const { return m_setsRight; }
    void setSetsRight(const QStringList &value);

    // The encounter's match count, the interlude on the overlay and the encounter questions.
    int64_t matchesWonLeft() const { return m_matchesWonLeft; }
    void setMatchesWonLeft(int64_t value);
    int64_t matchesWonRight() const { return m_matchesWonRight; }
    void setMatchesWonRight(int64_t value);
    IntermedioMode intermedioMode() const { return m_intermedioMode; }
    void setIntermedioMode(IntermedioMode value);
    bool showIntermedioMatchScore() const { return m_showIntermedioMatchScore; }
    void setShowIntermedioMatchScore(bool value);
    bool showDoublesDeciderPopup() const { return m_showDoublesDeciderPopup; }
    void setShowDoublesDeciderPopup(bool value) override;
    bool showDoublesPairSelector() const { return m_showDoublesPairSelector; }
    void setShowDoublesPairSelector(bool value);

    // Overlay output and the presentation screen.
    bool overlayEnabled() const { return m_overlayEnabled; }
    void setOverlayEnabled(bool value);
    bool showStartScreen() const { return m_showStartScreen; }
    void setShowStartScreen(bool value);
    const QString &startScreenStyle() const { return m_startScreenStyle; }
    void setStartScreenStyle(const QString &value);
    const QString &startScreenTitle() const { return m_startScreenTitle; }
    void setStartScreenTitle(const QString &value);
    const QString &startScreenSubtitle() const { return m_startScreenSubtitle; }
    void setStartScreenSubtitle(const QString &value);
    const QString &startScreenTime() const { return m_startScreenTime; }
    void setStartScreenTime(const QString &value);
    const QString &startScreenPhase() const { return m_startScreenPhase; }
    void setStartScreenPhase(const QString &value);
    const QColor &startScreenAccent() const { return m_startScreenAccent; }
    void setStartScreenAccent(const QColor &value);
    bool startScreenShowLogo() const { return m_startScreenShowLogo; }
    void setStartScreenShowLogo(bool value);

    // Short team codes as typed; empty lets teamCode() derive one from the name.
    const QString &teamCodeLeft() const { return m_teamCodeLeft; }
    void setTeamCodeLeft(const QString &value);
    const QString &teamCodeRight() const { return m_teamCodeRight; }
    void setTeamCodeRight(const QString &value);

    // Doubles flag, timeouts and cards. No timeout runs while timeoutRunningSide is empty.
    bool isDoublesMatch() const { return m_isDoublesMatch; }
    void setIsDoublesMatch(bool value);
    std::optional<ScoreSide> timeoutRunningSide() const { return m_timeoutRunningSide; }
    void setTimeoutRunningSide(std::optional<ScoreSide> value);
    int64_t timeoutSecondsLeft() const { return m_timeoutSecondsLeft; }
    void setTimeoutSecondsLeft(int64_t value);
    bool timeoutLeftActive() const { return m_timeoutLeftActive; }
    void setTimeoutLeftActive(bool value);
    bool timeoutRightActive() const { return m_timeoutRightActive; }
    void setTimeoutRightActive(bool value);
    int64_t yellowCardsLeft() const { return m_yellowCardsLeft; }
    void setYellowCardsLeft(int64_t value);
    bool redCardLeft() const { return m_redCardLeft; }
    void setRedCardLeft(bool value);
    int64_t yellowCardsRight() const { return m_yellowCardsRight; }
    void setYellowCardsRight(int64_t value);
    bool redCardRight() const { return m_redCardRight; }
    void setRedCardRight(bool value);

    // The shields and the event logo, loaded by reloadLogos(); null when absent.
    const QImage &leftLogo() const { return m_leftLogo; }
    void setLeftLogo(const QImage &value);
    const QImage &rightLogo() const { return m_rightLogo; }
    void setRightLogo(const QImage &value);
    const QImage &eventLogo() const { return m_eventLogo; }
    void setEventLogo(const QImage &value);

    // Overlay design. The badge mode is "crest", "flag" and "shirt" joined by "," or "none".
    bool showPartialSets() const { return m_showPartialSets; }
    void setShowPartialSets(bool value);
    const QString &overlayColorMode() const { return m_overlayColorMode; }
    void setOverlayColorMode(const QString &value);
    const QColor &overlayBackgroundColor() const { return m_overlayBackgroundColor; }
    void setOverlayBackgroundColor(const QColor &value);
    const QColor &overlayInkColor() const { return m_overlayInkColor; }
    void setOverlayInkColor(const QColor &value);
    const QString &overlayStyle() const { return m_overlayStyle; }
    void setOverlayStyle(const QString &value);
    const QColor &shirtColorLeft() const { return m_shirtColorLeft; }
    void setShirtColorLeft(const QColor &value);
    const QColor &shirtColorRight() const { return m_shirtColorRight; }
    void setShirtColorRight(const QColor &value);
    const QString &overlayBadgeMode() const { return m_overlayBadgeMode; }
    void setOverlayBadgeMode(const QString &value);
    const QString &flagCountryLeft() const { return m_flagCountryLeft; }
    void setFlagCountryLeft(const QString &value);
    const QString &flagCountryRight() const { return m_flagCountryRight; }
    void setFlagCountryRight(const QString &value);

    // Lineup letters of the left team; the right team has the other set.
    const QString &startingServiceForSet() const { return m_startingServiceForSet; }
    void setStartingServiceForSet(const QString &value);
    LettersSet leftLettersSet() const { return m_leftLettersSet; }
    void setLeftLettersSet(LettersSet value);

    // Media screen and slides.
    const QString &selectedImagePath() const { return m_selectedImagePath; }
    void setSelectedImagePath(const QString &value);
    MediaMode mediaMode() const { return m_mediaMode; }
    void setMediaMode(MediaMode value);
    const QStringList &slideFiles() const { return m_slideFiles; }
    void setSlideFiles(const QStringList &value);
    int64_t slideSeconds() const { return m_slideSeconds; }
    void setSlideSeconds(int64_t value);
    bool slideShuffle() const { return m_slideShuffle; }
    void setSlideShuffle(bool value);

    // Advertising panel: "manual" or "auto"; corner "arribaIzq", "arribaDer" or "abajoDer".
    // The percentages are stored as assigned and held to 0…100 and 50…180 when read back.
    const QString &adsMode() const { return m_adsMode; }
    void setAdsMode(const QString &value);
    const QString &adCorner() const { return m_adCorner; }
    void setAdCorner(const QString &value);
    int64_t adBackgroundPercent() const { return m_adBackgroundPercent; }
    void setAdBackgroundPercent(int64_t value);
    int64_t adCornerPercent() const { return m_adCornerPercent; }
    void setAdCornerPercent(int64_t value);
    bool adPanelVisible() const { return m_adPanelVisible; }
    void setAdPanelVisible(bool value);
    int64_t slidesAfterSeconds() const { return m_slidesAfterSeconds; }
    void setSlidesAfterSeconds(int64_t value);

    // Video of the media screen and the projector's options.
    const QString &videoPath() const { return m_videoPath; }
    void setVideoPath(const QString &value);
    // The video the media screen last failed to play (not stored): the Multimedia sheet says so
    // while it is still the video set. The screen tries a path again only once it changes.
    const QString &failedVideoPath() const { return m_failedVideoPath; }
    void setFailedVideoPath(const QString &value);
    bool videoSound() const { return m_videoSound; }
    void setVideoSound(bool value);
    bool tvShowLogos() const { return m_tvShowLogos; }
    void setTvShowLogos(bool value);
    bool tvShowMatchScore() const { return m_tvShowMatchScore; }
    void setTvShowMatchScore(bool value);
    bool tvShowPointAlerts() const { return m_tvShowPointAlerts; }
    void setTvShowPointAlerts(bool value);

    // A team encounter rather than a quick match, and the projector's designs. The override map
    // is keyed by design key ("preset1" …) and written only by saveCustomizations(); the
    // background images are a cache filled by backgroundImage() and importBackgroundImage().
    bool isTeamEncounter() const override { return m_isTeamEncounter; }
    void setIsTeamEncounter(bool value);
    TVLayoutMode tvLayoutMode() const { return m_tvLayoutMode; }
    void setTvLayoutMode(TVLayoutMode value);
    GeneralLayoutMode generalLayoutMode() const { return m_generalLayoutMode; }
    void setGeneralLayoutMode(GeneralLayoutMode value);
    const TVCustomizationMap &tvCustomizations() const { return m_tvCustomizations; }
    void setTvCustomizations(const TVCustomizationMap &value);
    const BackgroundImageMap &tvBackgroundImages() const { return m_tvBackgroundImages; }
    void setTvBackgroundImages(const BackgroundImageMap &value);

    // Quick-match format, countdowns and the last finished match of an encounter.
    MatchFormat matchFormat() const { return m_matchFormat; }
    void setMatchFormat(MatchFormat value);
    int64_t setBreakSecondsRemaining() const { return m_setBreakSecondsRemaining; }
    void setSetBreakSecondsRemaining(int64_t value);
    std::optional<FinishedMatchSummary> lastFinishedMatch() const override
    {
        return m_lastFinishedMatch;
    }
    void setLastFinishedMatch(const std::optional<FinishedMatchSummary> &value) override;
    int64_t warmUpSecondsRemaining() const { return m_warmUpSecondsRemaining; }
    void setWarmUpSecondsRemaining(int64_t value);

    // The side order the displays show (true: exchanged), and the set in play, from 0.
    bool isSwapped() const { return m_isSwapped; }
    void setIsSwapped(bool value);
    int64_t currentSetIndex() const { return m_currentSetIndex; }
    void setCurrentSetIndex(int64_t value);

    // Not published: the operator's last manual choice for the advertising panel (none while the
    // automatic rule is in charge), and whether the panel on show was put there by the rule.
    std::optional<bool> adManualOverride() const { return m_adManualOverride; }
    bool adShownByAuto() const { return m_adShownByAuto; }
    // Designs whose background file is known to be missing.
    const QSet<QString> &missingBackgrounds() const { return m_missingBackgrounds; }

    // Called when the set break or the warm-up reaches zero; installed by the control panel.
    void setOnSetBreakFinished(std::function<void()> action);
    void setOnWarmUpFinished(std::function<void()> action);

    // Texts, badges and JSON pieces.
    static const QSet<QString> &placeholderTeamNames();
    static QString lastWord(const QString &name);
    static QString doublesPairLabel(const QString &first, const QString &second);
    // The typed code in upper case, or the first three letters of the team name without
    // diacritics, in upper case.
    QString teamCode(bool left) const;
    bool hasBadge(const QString &element) const;
    void setBadge(const QString &element, bool on);
    bool autoAdsActive() const;

    // Interlude screens and the advertising panel. Delays and durations are in seconds.
    void showIntermedio(IntermedioMode mode, std::optional<double> durationSeconds,
                        std::optional<IntermedioMode> followUp, double delaySeconds) override;
    void hideIntermedio() override;
    bool isShowingResult() const;
    void toggleAdPanel();
    void dismissAdPanel();
    void toggleAds();

    // Set-break and warm-up countdowns: (re)start, whether the timer runs, and the flow's stop
    // (the completion action is then not called and the seconds keep their value).
    void startSetBreak(int64_t seconds);
    void startWarmUp(int64_t seconds);
    bool setBreakTimerRunning() const { return m_setBreakTimer.call != nullptr; }
    bool warmUpTimerRunning() const { return m_warmUpTimer.call != nullptr; }
    void invalidateSetBreakTimer();
    void invalidateWarmUpTimer();
    QString setBreakClockText() const;
    QString warmUpClockText() const;
    // "m:ss"; below one second counts as zero and minutes are not carried into hours.
    static QString clockText(int64_t seconds);

    // Match set-up and display helpers. `pointsToWin` is accepted and not kept: the points to
    // win live in the engine's session.
    void configureMatch(bool doubles, int64_t pointsToWin, int64_t bestOf);
    void resetSetScore();
    bool hasAllPlayerNames() const;
    QString leftDisplayName() const;
    QString rightDisplayName() const;
    std::optional<EncounterContext> teamEncounterContext() const;
    // Reads "leftTeamLogo.png", "rightTeamLogo.png" and "eventLogo.png" of the logos folder; a
    // missing or unreadable file, or one that is no regular file (a pipe, a device, a folder:
    // never opened), leaves that logo empty. The pictures come through the shared image cache,
    // decoded off the GUI thread at most longestLogoSide long: a file not decoded yet leaves its
    // logo as it is until it is, and the logo's change signal tells. A file unchanged since it
    // was read is not read again.
    void reloadLogos();
    // Whether a logo file is still being decoded for reloadLogos().
    bool isLoadingLogos() const { return !m_loadingLogos.isEmpty(); }
    // The longest side shields and the event logo are kept at: the largest crest of the designs
    // is about a quarter of the screen's height, some 520 pixels on a 4K projector.
    static constexpr int longestLogoSide = 1024;

    // Slides: files in the data folder's "slides" folder, named by a fresh identifier.
    // Returns how many of the picked files were added; those that were not (no image, not
    // decodable here, not written) are appended to `notAdded` in their order.
    int importSlides(const QStringList &filePaths, QStringList *notAdded = nullptr);
    // What an import of slides came to: the names added, the picked files left out and, among
    // those, the ones refused as too large to decode.
    struct SlideImport
    {
        int added = 0;
        QStringList notAdded;
        QStringList tooLarge;
    };
    // As importSlides(), with the files read, checked, re-encoded and written on a worker
    // thread: a large picture costs the GUI thread (and the server on it) nothing. The names are
    // appended on the GUI thread, then `done` is called there, unless `context` is gone by then.
    void importSlidesInBackground(const QStringList &filePaths, QObject *context,
                                  std::function<void(const SlideImport &)> done);
    void removeSlides(const QSet<QString> &names);
    // The path of the "slides" folder, created when missing.
    static QString slidesFolderURL();
    // The slide decoded at twice `height` pixels high (never enlarged), with its logical size set
    // to `height` pixels high through its device pixel ratio; a null image when it does not load.
    static QImage loadSlideImage(const QString &name, double height);
    // Whether the file's extension names an image type. The content is not read.
    static bool isImageFile(const QString &filePath);

    // Design overrides and backgrounds of the projector's match designs.
    static TVThemeCustomization builtInCustomization(TVLayoutMode design);
    TVThemeCustomization themeCustomization(TVLayoutMode design) const;
    // Writes the whole tvCustomizations map; setting the map does not write it.
    void saveCustomizations();
    // The design settings' edits. Each stores the design's effective customisation with one
    // field changed (the first edit creates the entry, with the built-in values elsewhere), or
    // removes the entry, and saves the map. A colour with no hex form changes nothing.
    void setThemeColor(TVLayoutMode design, QString TVThemeCustomization::*field,
                       const QColor &color);
    void setThemeBackgroundMode(TVLayoutMode design, ProjectorBackgroundMode mode);
    // Back to the built-in colours and background. The background file and its cached image
    // stay, so choosing the image again shows it without a new import.
    void resetThemeCustomization(TVLayoutMode design);
    // Pictures longer than this are decoded scaled down to it: a full decode of a large photo is
    // more than Qt allows in memory, and no screen shows more.
    static constexpr int longestBackgroundSide = 3840;
    // The design's background image, or a null image. A missing file is remembered until
    // importBackgroundImage() succeeds for the design. A file not decoded yet is decoded on a
    // worker thread: the image is null until then, and tvBackgroundImagesChanged() tells when it
    // is cached.
    QImage backgroundImage(TVLayoutMode design);
    // Copies the picked file, bytes unchanged, as the design's background once it decodes, and
    // switches the design to its background image. False, with the old background kept, when
    // the new one cannot be read, decoded or written.
    bool importBackgroundImage(const QString &filePath, TVLayoutMode design);
    // The same, read, decoded and written on a worker thread; `done` gets, on the GUI thread
    // and unless `context` is gone, None or why the picture was refused (Unreadable also for a
    // file that could not be read or written).
    void importBackgroundImageInBackground(const QString &filePath, TVLayoutMode design,
                                           QObject *context,
                                           std::function<void(ImageDecodeError)> done);

Q_SIGNALS:
    void teamNameLeftChanged();
    void teamNameRightChanged();
    void currentServiceChanged();
    void nameLeftChanged();
    void nameRightChanged();
    void doublesNameLeft1Changed();
    void doublesNameLeft2Changed();
    void doublesNameRight1Changed();
    void doublesNameRight2Changed();
    void setsLeftChanged();
    void setsRightChanged();
    void matchesWonLeftChanged();
    void matchesWonRightChanged();
    void intermedioModeChanged();
    void showIntermedioMatchScoreChanged();
    void showDoublesDeciderPopupChanged();
    void showDoublesPairSelectorChanged();
    void overlayEnabledChanged();
    void showStartScreenChanged();
    void startScreenStyleChanged();
    void startScreenTitleChanged();
    void startScreenSubtitleChanged();
    void startScreenTimeChanged();
    void startScreenPhaseChanged();
    void startScreenAccentChanged();
    void startScreenShowLogoChanged();
    void teamCodeLeftChanged();
    void teamCodeRightChanged();
    void isDoublesMatchChanged();
    void timeoutRunningSideChanged();
    void timeoutSecondsLeftChanged();
    void timeoutLeftActiveChanged();
    void timeoutRightActiveChanged();
    void yellowCardsLeftChanged();
    void redCardLeftChanged();
    void yellowCardsRightChanged();
    void redCardRightChanged();
    void leftLogoChanged();
    void rightLogoChanged();
    void eventLogoChanged();
    void showPartialSetsChanged();
    void overlayColorModeChanged();
    void overlayBackgroundColorChanged();
    void overlayInkColorChanged();
    void overlayStyleChanged();
    void shirtColorLeftChanged();
    void shirtColorRightChanged();
    void overlayBadgeModeChanged();
    void flagCountryLeftChanged();
    void flagCountryRightChanged();
    void startingServiceForSetChanged();
    void leftLettersSetChanged();
    void selectedImagePathChanged();
    void mediaModeChanged();
    void slideFilesChanged();
    void slideSecondsChanged();
    void slideShuffleChanged();
    void adsModeChanged();
    void adCornerChanged();
    void adBackgroundPercentChanged();
    void adCornerPercentChanged();
    void adPanelVisibleChanged();
    void slidesAfterSecondsChanged();
    void videoPathChanged();
    void failedVideoPathChanged();
    void videoSoundChanged();
    void tvShowLogosChanged();
    void tvShowMatchScoreChanged();
    void tvShowPointAlertsChanged();
    void isTeamEncounterChanged();
    void tvLayoutModeChanged();
    void generalLayoutModeChanged();
    void tvCustomizationsChanged();
    void tvBackgroundImagesChanged();
    void matchFormatChanged();
    void setBreakSecondsRemainingChanged();
    void lastFinishedMatchChanged();
    void warmUpSecondsRemainingChanged();
    void isSwappedChanged();
    void currentSetIndexChanged();

private:
    enum class Countdown { SetBreak, WarmUp };
    struct CountdownTimer
    {
        std::unique_ptr<ModelClock::Call> call;
        ModelClock::Time nextTick {0};
    };

    void loadSettings();
    void writeSetting(const QString &key, const QJsonValue &value);
    void writeColorSetting(const QString &key, const QColor &color, const char *defaultText);

    ModelClock::Time deadlineAfter(ModelClock::Time base, double seconds) const;
    void scheduleAutoAdPanel(IntermedioMode mode, std::optional<double> visibleSeconds,
                             double delaySeconds);
    void showAutoAdPanel();
    void hideAutoAdPanel();

    void cacheBackground(const QString &key, const QImage &image);
    // Sets the logo of `path` from the shared image cache, or asks the cache for it.
    void takeLogo(const QString &path);
    void applyBackgroundImport(TVLayoutMode design, const QImage &image);
    void storeCustomization(TVLayoutMode design, const TVThemeCustomization &customization);

    void startCountdown(Countdown which, int64_t seconds);
    void countdownTick(Countdown which);
    CountdownTimer &countdownTimer(Countdown which);
    int64_t countdownSeconds(Countdown which) const;
    void setCountdownSeconds(Countdown which, int64_t seconds);

    UserDefaults &m_defaults;
    // Declared before every planned call, so the calls are cancelled before the clock goes.
    std::unique_ptr<ModelClock> m_ownedClock;
    ModelClock *m_clock;

    QString m_teamNameLeft;
    QString m_teamNameRight;
    QString m_currentService;
    QString m_nameLeft;
    QString m_nameRight;
    QString m_doublesNameLeft1;
    QString m_doublesNameLeft2;
    QString m_doublesNameRight1;
    QString m_doublesNameRight2;
    QStringList m_setsLeft;
    QStringList m_setsRight;
    int64_t m_matchesWonLeft = 0;
    int64_t m_matchesWonRight = 0;
    IntermedioMode m_intermedioMode = IntermedioMode::Hidden;
    bool m_showIntermedioMatchScore = true;
    bool m_showDoublesDeciderPopup = false;
    bool m_showDoublesPairSelector = false;
    bool m_overlayEnabled = false;
    bool m_showStartScreen = false;
    QString m_startScreenStyle;
    QString m_startScreenTitle;
    QString m_startScreenSubtitle;
    QString m_startScreenTime;
    QString m_startScreenPhase;
    QColor m_startScreenAccent;
    bool m_startScreenShowLogo;
    QString m_teamCodeLeft;
    QString m_teamCodeRight;
    bool m_isDoublesMatch;
    std::optional<ScoreSide> m_timeoutRunningSide;
    int64_t m_timeoutSecondsLeft = 60;
    bool m_timeoutLeftActive = false;
    bool m_timeoutRightActive = false;
    int64_t m_yellowCardsLeft = 0;
    bool m_redCardLeft = false;
    int64_t m_yellowCardsRight = 0;
    bool m_redCardRight = false;
    QImage m_leftLogo;
    QImage m_rightLogo;
    QImage m_eventLogo;
    bool m_showPartialSets;
    QString m_overlayColorMode;
    QColor m_overlayBackgroundColor;
    QColor m_overlayInkColor;
    QString m_overlayStyle;
    QColor m_shirtColorLeft;
    QColor m_shirtColorRight;
    QString m_overlayBadgeMode;
    QString m_flagCountryLeft;
    QString m_flagCountryRight;
    QString m_startingServiceForSet;
    LettersSet m_leftLettersSet = LettersSet::Abc;
    QString m_selectedImagePath;
    MediaMode m_mediaMode;
    QStringList m_slideFiles;
    int64_t m_slideSeconds;
    bool m_slideShuffle;
    QString m_adsMode;
    QString m_adCorner;
    int64_t m_adBackgroundPercent;
    int64_t m_adCornerPercent;
    bool m_adPanelVisible = false;
    int64_t m_slidesAfterSeconds;
    QString m_videoPath;
    QString m_failedVideoPath;
    bool m_videoSound;
    bool m_tvShowLogos;
    bool m_tvShowMatchScore;
    bool m_tvShowPointAlerts;
    bool m_isTeamEncounter = false;
    TVLayoutMode m_tvLayoutMode;
    GeneralLayoutMode m_generalLayoutMode;
    TVCustomizationMap m_tvCustomizations;
    BackgroundImageMap m_tvBackgroundImages;
    MatchFormat m_matchFormat;
    int64_t m_setBreakSecondsRemaining = 0;
    std::optional<FinishedMatchSummary> m_lastFinishedMatch;
    int64_t m_warmUpSecondsRemaining = 0;
    bool m_isSwapped = false;
    int64_t m_currentSetIndex = 0;

    std::unique_ptr<ModelClock::Call> m_intermedioShowWorkItem;
    std::unique_ptr<ModelClock::Call> m_intermedioHideWorkItem;
    std::optional<bool> m_adManualOverride;
    bool m_adShownByAuto = false;
    std::unique_ptr<ModelClock::Call> m_adPanelWorkItem;
    QSet<QString> m_missingBackgrounds;
    // Designs whose background file is being decoded, with the import count it started at: a
    // background imported meanwhile is newer than what the decode brings.
    QHash<QString, quint64> m_loadingBackgrounds;
    quint64 m_backgroundImports = 0;
    // The logo files being decoded, by path, and the setter of the logo each one is.
    QHash<QString, void (ScoreboardModel::*)(const QImage &)> m_loadingLogos;
    bool m_watchesLogoDecodes = false;
    std::function<void()> m_onSetBreakFinished;
    CountdownTimer m_setBreakTimer;
    std::function<void()> m_onWarmUpFinished;
    CountdownTimer m_warmUpTimer;
};
