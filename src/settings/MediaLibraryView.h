#pragma once

#include "settings/FileChooser.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class DropHighlight;
class LogoDropZone;
class OverlayAdsSection;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class ScoreboardModel;
class SegmentedChoice;
class Stepper;
class ToastModifier;
class VideoProbe;

// The "Multimedia" window: what the projector's media screen shows (a still image, a slideshow
// or a looping video), the slideshow list that the overlay's advertising box shares, and the
// advertising settings. Every control writes the model at once; "Listo" only closes.
//
// Files come by the choosers or by dropping them on the window. Nothing unusable replaces what is
// set: a still image is taken once it decodes, a video once a player has opened it, slides only
// when they decode; otherwise an alert says what could not be loaded.
class MediaLibraryView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int windowWidth = 620;
    static constexpr int smallestHeight = 520;

    // Without a chooser the desktop's; without a probe a QMediaPlayer one.
    explicit MediaLibraryView(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser = {},
                              std::unique_ptr<VideoProbe> probe = {}, QWidget *parent = nullptr);
    ~MediaLibraryView() override;

    // View state: the selected slide names, whether a drag hovers, the toast on show.
    QSet<QString> selection() const;
    bool isTargeted() const;
    std::optional<QString> toast() const;
    // The alert on show, or nullptr.
    QMessageBox *alert() const { return m_alert; }
    // Whether a video waits for its check.
    bool isCheckingVideo() const;
    // Whether picked images are still being checked or imported off the GUI thread.
    bool isLoadingImages() const { return m_slideImports > 0 || !m_checkingImage.isEmpty(); }

    // Dropping local files on the window (outside the image zone). False when refused.
    bool dropFiles(const QStringList &paths);
    // The actions behind the buttons.
    void addSlides();
    void removeSelectedSlides();
    void chooseVideo();
    // Moves the slides at `offsets` to `destination` and stores the order.
    void moveSlides(const QList<int> &offsets, int destination);

    SegmentedChoice *modeChoice() const { return m_mode; }
    LogoDropZone *imageZone() const { return m_imageZone; }
    QListWidget *slideList() const { return m_list; }
    Stepper *slideSecondsStepper() const { return m_seconds; }
    OverlayAdsSection *adsSection() const { return m_ads; }
    QWidget *videoTile() const { return m_videoTile; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildImagePane();
    QWidget *buildSlidesPane();
    QWidget *buildVideoPane();
    QWidget *buildFooter();
    // Whether the window's rule takes the drag at `position` (window coordinates).
    bool takesDrag(const QDropEvent *event, QPoint position) const;
    void setStillImage(const QString &path);
    // Takes the picked still image once its decode (off the GUI thread) tells whether it opens.
    void checkStillImage();
    void imageReady(const QString &path);
    void checkVideo(const QString &path, bool switchMode);
    void videoChecked(const QString &path, bool playable);
    // Checks the video set, if any, while the video pane shows, and says when it does not play.
    void checkCurrentVideo();
    // Shows the warning while the video set is one the check or the media screen could not play.
    void showVideoProblem();
    void importSlides(const QStringList &paths, bool toSlideshow);
    void showToast(const QString &text);
    void showAlert(const QString &title, const QString &message);
    void showMode();
    void fitToContent();
    void refreshImage();
    void refreshSlides();
    void refreshSelection();
    void refreshVideo();
    void retranslate();

    ScoreboardModel &m_model;
    std::shared_ptr<FileChooser> m_chooser;
    std::unique_ptr<VideoProbe> m_probe;
    bool m_switchToVideo = false;
    // The probe runs for the video already set (to say whether it plays), not for a new pick;
    // its answer is taken only if that video is still set and shown.
    bool m_checkingCurrentVideo = false;
    // The video set that the check found does not play.
    QString m_unplayableVideo;
    // The picked still image waiting for its decode, or empty.
    QString m_checkingImage;
    // Slide imports under way on a worker thread.
    int m_slideImports = 0;
    // The height the window last took for what it shows.
    int m_contentHeight = 0;

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    SegmentedChoice *m_mode = nullptr;
    QWidget *m_imagePane = nullptr;
    QWidget *m_slidesPane = nullptr;
    QWidget *m_videoPane = nullptr;
    LogoDropZone *m_imageZone = nullptr;
    QLabel *m_imageNote = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QLabel *m_count = nullptr;
    Stepper *m_seconds = nullptr;
    QCheckBox *m_shuffle = nullptr;
    OverlayAdsSection *m_ads = nullptr;
    QLabel *m_orderNote = nullptr;
    QWidget *m_videoTile = nullptr;
    QPushButton *m_chooseVideo = nullptr;
    QPushButton *m_removeVideo = nullptr;
    QCheckBox *m_sound = nullptr;
    QLabel *m_videoNote = nullptr;
    // Shown while the video set does not play here.
    QLabel *m_videoProblem = nullptr;
    QLabel *m_videoPlaceNote = nullptr;
    QLabel *m_footerNote = nullptr;
    QPushButton *m_done = nullptr;
    DropHighlight *m_highlight = nullptr;
    ToastModifier *m_toast = nullptr;
    QPointer<QMessageBox> m_alert;
};
