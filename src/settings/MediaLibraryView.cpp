/*
 * Edits what the projector's media screen shows: a still image, a slideshow or a video, each in
 * its own pane, with only the current mode's pane visible. User actions write to the
 * ScoreboardModel, and its change signals run the refresh methods, so the widgets follow the model
 * and not the click. Files are checked before they count: images by the shared cache, videos by
 * the probe, slides by the model's background import; a toast confirms and an alert refuses. The
 * panes must be built before the signals are connected and the first refresh runs, since the
 * refresh methods use their widgets.
 */
#include "settings/MediaLibraryView.h"

#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/Symbols.h"
#include "app/ToastModifier.h"
#include "app/ViewPainting.h"
#include "panel/WindowKeyboard.h"
#include "projector/ImageCache.h"
#include "projector/ImageDecoding.h"
#include "settings/LogoDropZone.h"
#include "settings/MediaLibraryRules.h"
#include "settings/OverlayAdsSection.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"
#include "settings/Stepper.h"
#include "settings/VideoProbe.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr double windowCornerRadius = 10;
constexpr QSize thumbnailSize {78, 44};
constexpr int listHeight = 190;
// On a screen too short for the window (a notice at its top too), the list gives room down to
// about a row; it scrolls.
constexpr int listLeastHeight = 60;

// The slideshow list: rows moved by dragging them inside it, files dropped from outside handed
// to the window's rule.
class SlideList final : public QListWidget
{
public:
    // The three callbacks are called without a test for empty, and an empty std::function throws,
    // so the owner sets them before a drag can reach the list. buildSlidesPane() does so right
    // after making it.
    std::function<void(const QList<int> &offsets, int destination)> moveRequested;
    std::function<bool(const QDropEvent *)> takesExternal;
    std::function<void(QDropEvent *)> dropExternal;
    QString emptyText;

    explicit SlideList(QWidget *parent)
        : QListWidget(parent)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        // DragDrop and not InternalMove, which would turn away a drag that starts outside this
        // list, such as files from a folder.
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setDropIndicatorShown(true);
        setIconSize(thumbnailSize);
        setSpacing(2);
        // Every row's icon has the same canvas size, even before its picture is decoded, so one
        // measured row can stand for the rest.
        setUniformItemSizes(true);
    }

    // Its height where the window has the room.
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), listHeight}; }

protected:
    // Qt handles the list's own rows. It judges other drags by the item model's MIME types, which
    // is not the question here, so files from outside are put to the window's rule instead.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->source() == this) {
            QListWidget::dragEnterEvent(event);
        } else if (takesExternal(event)) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }

    // A move event carries its own answer, so the choice made on entering is made again. For the
    // list's own rows the base call also keeps the drop indicator up to date, and dropEvent()
    // reads its position.
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->source() == this) {
            QListWidget::dragMoveEvent(event);
        } else if (takesExternal(event)) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }

    void dropEvent(QDropEvent *event) override
    {
        if (event->source() != this) {
            dropExternal(event);
            return;
        }
        // The selected rows may come in any order: moveOffsets() treats them as a set and keeps
        // the list's order.
        QList<int> offsets;
        for (const QModelIndex &index : selectedIndexes())
            offsets.append(index.row());
        const QModelIndex target = indexAt(event->position().toPoint());
        // The destination is a gap in the list as it stands before the move. A drop on row 2 or
        // above it gives 2, one below row 2 gives 3, and one on the empty space under the rows
        // gives count(), the end.
        int destination = int(count());
        if (target.isValid()) {
            destination = target.row();
            if (dropIndicatorPosition() == QAbstractItemView::BelowItem)
                ++destination;
        }
        // The model's order is the truth: the list is rebuilt from it, and Qt must not remove
        // the dragged rows itself.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // This call can change the model and so rebuild the list through refreshSlides(), which
        // deletes its items. It comes last, with the event already answered, and no item or index
        // is used after it.
        moveRequested(offsets, destination);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QListWidget::paintEvent(event);
        if (count() > 0)
            return;
        // The hint is painted on the viewport, since that is where a scroll area's paint events
        // draw, not on the list widget itself.
        QPainter painter(viewport());
        QFont small = font();
        small.setPixelSize(12);
        painter.setFont(small);
        painter.setPen(secondaryTextColor(palette().color(QPalette::Text)));
        painter.drawText(viewport()->rect().adjusted(12, 0, -12, 0),
                         Qt::AlignCenter | Qt::TextWordWrap, emptyText);
    }
};

// Slides' thumbnails are decoded twice as high as shown (sharp on a dense screen), off the GUI
// thread, through the shared image cache.
QSize thumbnailBound()
{
    // The width of 1 << 20, over a million pixels, leaves the height of 44 * 2 = 88 as the bound
    // that counts, so a wide picture is not cut down further for its width.
    return {1 << 20, thumbnailSize.height() * 2};
}

// The thumbnail of the slide at `path`: fitted in 78 × 44 with its proportions, rounded corners
// of 4. Empty while its picture is being decoded.
QIcon thumbnail(const QString &path, qreal pixelRatio)
{
    // The request also sets the decoding going when the picture is not there yet. A null image is
    // then no error: the transparent canvas keeps the row's place, and imageReady() puts in the
    // real icon later.
    const QImage slide = sharedImageCache().request(path, thumbnailBound()).image;
    // The canvas is made in device pixels but painted in logical ones. At a ratio of 2 it holds
    // 156 × 88 pixels, while the painter below still works in 78 × 44.
    QImage canvas(thumbnailSize * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(pixelRatio);
    canvas.fill(Qt::transparent);
    if (!slide.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // A square slide scales to 44 × 44 and is centred with (78 - 44) / 2 = 17 free on the left
        // and right and none above or below.
        const QSizeF size = QSizeF(slide.size()).scaled(QSizeF(thumbnailSize), Qt::KeepAspectRatio);
        const QRectF box((thumbnailSize.width() - size.width()) / 2,
                         (thumbnailSize.height() - size.height()) / 2, size.width(), size.height());
        QPainterPath clip;
        clip.addRoundedRect(box, 4, 4);
        painter.setClipPath(clip);
        painter.drawImage(box, slide);
    }
    return QIcon(QPixmap::fromImage(canvas));
}

// The video tile: dashed while no video is set, the file's name once one is.
class VideoTile final : public QWidget
{
public:
    QString name;
    QString emptyText;

    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen 1 wide is centred on its path, so half a pixel of inset keeps the whole outline
        // inside the widget. Without it the outer half would be cut off.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        painter.fillPath(shape, palette().color(QPalette::Base));
        const QColor ink = palette().color(QPalette::WindowText);
        QColor edge = ink;
        edge.setAlphaF(0.15f);
        QPen pen(edge, 1);
        if (name.isEmpty())
            pen.setDashPattern({5, 4});
        painter.setPen(pen);
        painter.drawPath(shape);

        const QColor secondary = secondaryTextColor(ink);
        QFont small = font();
        small.setPixelSize(12);
        const QFontMetricsF metrics(small);
        // The text gets the height of two lines at most. This box is used to measure it here and,
        // moved down under the icon, to draw it.
        const QRectF textBox(box.left() + 10, 0, box.width() - 20, 2 * metrics.height());
        const QString text = name.isEmpty() ? emptyText : name;
        const QRectF bounds
            = metrics.boundingRect(textBox, Qt::AlignHCenter | Qt::TextWordWrap, text);
        const double height = 30 + 8 + std::min(bounds.height(), textBox.height());
        const double top = box.center().y() - height / 2;
        Symbols::paint(painter,
                       name.isEmpty() ? QStringLiteral("arrow.down.doc")
                                      : QStringLiteral("play.rectangle.fill"),
                       QRectF(box.center().x() - 15, top, 30, 30), secondary);
        painter.setFont(small);
        painter.setPen(secondary);
        // The text is cut in the middle, so that a long file name keeps both its beginning and its
        // extension. The width allowed is that of the two lines together.
        painter.drawText(textBox.translated(0, top + 38),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         metrics.elidedText(text, Qt::ElideMiddle, textBox.width() * 2));
    }
};

// A plain HLine frame draws in its palette's WindowText colour, so the faint tint is set there, in
// a palette that belongs to this line alone.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette colors = line->palette();
    QColor hairline = colors.color(QPalette::WindowText);
    hairline.setAlphaF(0.12f);
    colors.setColor(QPalette::WindowText, hairline);
    line->setPalette(colors);
    return line;
}

} // namespace

// A null chooser or probe is replaced by the default one, so the rest of the class uses both
// without testing them. The order of the body matters: widgets first, then connections, then the
// texts and values.
MediaLibraryView::MediaLibraryView(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser,
                                   std::unique_ptr<VideoProbe> probe, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_chooser(chooser ? std::move(chooser) : std::make_shared<DialogFileChooser>())
    , m_probe(probe ? std::move(probe) : std::make_unique<MediaPlayerProbe>())
{
    setAcceptDrops(true);
    setFixedWidth(windowWidth);
    setMinimumHeight(smallestHeight);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    m_mode = new SegmentedChoice(this);
    // Segments are known by the mode's raw value and start without a title. retranslate() fills
    // the titles in by the same key, so a change of language does not rebuild them.
    for (const MediaMode mode : allMediaModes)
        m_mode->addSegment(rawValue(mode), QString());
    auto *modeRow = new QHBoxLayout;
    modeRow->setContentsMargins(20, 0, 20, 0);
    modeRow->addWidget(m_mode);
    column->addLayout(modeRow);

    auto *panes = new QVBoxLayout;
    panes->setContentsMargins(20, 20, 20, 16);
    // The three panes share one layout. A hidden widget takes no room in it, so the window's
    // height comes from the pane that showMode() leaves visible.
    m_imagePane = buildImagePane();
    m_slidesPane = buildSlidesPane();
    m_videoPane = buildVideoPane();
    panes->addWidget(m_imagePane);
    panes->addWidget(m_slidesPane);
    panes->addWidget(m_videoPane);
    column->addLayout(panes);
    column->addStretch(1);
    column->addWidget(divider(this));
    column->addWidget(buildFooter());

    m_highlight = new DropHighlight(this, windowCornerRadius);
    m_toast = new ToastModifier(this, QStringLiteral("checkmark.circle.fill"));

    // The click only sets the model, and showMode() follows from mediaModeChanged. A value that
    // names no mode counts as Imagen.
    connect(m_mode, &SegmentedChoice::activated, this, [this](const QString &value) {
        m_model.setMediaMode(mediaModeFromRaw(value).value_or(MediaMode::Imagen));
    });
    connect(&m_model, &ScoreboardModel::mediaModeChanged, this, &MediaLibraryView::showMode);
    connect(&m_model, &ScoreboardModel::selectedImagePathChanged, this,
            &MediaLibraryView::refreshImage);
    connect(&m_model, &ScoreboardModel::slideFilesChanged, this, &MediaLibraryView::refreshSlides);
    connect(&m_model, &ScoreboardModel::slideSecondsChanged, this,
            [this] { m_seconds->setValue(m_model.slideSeconds()); });
    // setChecked() fires toggled, which hands the model the value it already has. Setting the same
    // state again fires nothing, so the box and the model cannot send each other round in circles;
    // the sound box below works the same way.
    connect(&m_model, &ScoreboardModel::slideShuffleChanged, this,
            [this] { m_shuffle->setChecked(m_model.slideShuffle()); });
    connect(&m_model, &ScoreboardModel::videoPathChanged, this, &MediaLibraryView::refreshVideo);
    connect(&m_model, &ScoreboardModel::failedVideoPathChanged, this,
            &MediaLibraryView::showVideoProblem);
    connect(&m_model, &ScoreboardModel::videoSoundChanged, this,
            [this] { m_sound->setChecked(m_model.videoSound()); });
    // Connected before the first refresh, because refreshVideo() may start a probe straight away.
    connect(m_probe.get(), &VideoProbe::finished, this, &MediaLibraryView::videoChecked);
    // The cache is shared, so this signal also tells of pictures asked for elsewhere; imageReady()
    // picks out the ones that matter here.
    connect(&sharedImageCache(), &ImageCache::imageReady, this, &MediaLibraryView::imageReady);

    // Besides setting the texts this runs the refresh methods, so the panes, the footer and their
    // widgets must all exist by now.
    retranslate();
    settingsstyle::restyle(this);
    // The model's signals tell only of changes, so the values it holds at this moment are copied
    // in once by hand.
    m_seconds->setValue(m_model.slideSeconds());
    m_shuffle->setChecked(m_model.slideShuffle());
    m_sound->setChecked(m_model.videoSound());
    refreshImage();
    refreshSlides();
    refreshVideo();
    showMode();
    // With the focus on "Listo", Return pressed right after opening closes the window and does not
    // open a chooser.
    m_done->setFocus();
    // Return presses the focused button ("Elegir…" opens its chooser); Ctrl+W closes.
    WindowKeyboard::install(this);
}

MediaLibraryView::~MediaLibraryView() = default;

QWidget *MediaLibraryView::buildHeader()
{
    auto *header = new QWidget(this);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(20, 20, 20, 14);
    column->setSpacing(3);
    m_title = new QLabel(header);
    m_title->setFont(settingsstyle::titleFont(font()));
    m_subtitle = settingsstyle::note(header, 12);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    return header;
}

QWidget *MediaLibraryView::buildImagePane()
{
    auto *pane = new QWidget(this);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    m_imageZone = new LogoDropZone(m_chooser, pane);
    m_imageZone->setZoneHeight(300);
    m_imageZone->setAcceptsFile(&ScoreboardModel::isImageFile);
    column->addWidget(m_imageZone);
    m_imageNote = settingsstyle::note(pane, 11);
    m_imageNote->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_imageNote);
    // A path that fails the image test is dropped without an alert. One that passes is still only
    // a candidate: setStillImage() has it decoded before the model hears of it.
    connect(m_imageZone, &LogoDropZone::fileChosen, this, [this](const QString &path) {
        if (ScoreboardModel::isImageFile(path))
            setStillImage(path);
    });
    // An empty path stands for no image. The zone is not cleared here: refreshImage() does that
    // when the model reports the change.
    connect(m_imageZone, &LogoDropZone::removeRequested, this,
            [this] { m_model.setSelectedImagePath(QString()); });
    return pane;
}

QWidget *MediaLibraryView::buildSlidesPane()
{
    auto *pane = new QWidget(this);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *list = new SlideList(pane);
    list->setMinimumHeight(listLeastHeight);
    list->setMaximumHeight(listHeight);
    list->moveRequested
        = [this](const QList<int> &offsets, int destination) { moveSlides(offsets, destination); };
    // The list's drag events count from its viewport, while takesDrag() expects window
    // coordinates, hence the mapping. The callback reads m_list, which is set a few lines below,
    // before a drag can arrive.
    list->takesExternal = [this](const QDropEvent *event) {
        return takesDrag(event, m_list->viewport()->mapTo(this, event->position().toPoint()));
    };
    // Does for a drop on the list what dropEvent() does for one on the window around it, with the
    // same test and the same import.
    list->dropExternal = [this](QDropEvent *event) {
        if (!takesDrag(event, m_list->viewport()->mapTo(this, event->position().toPoint()))) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        dropFiles(LogoDropZone::localFiles(event));
    };
    m_list = list;
    column->addWidget(m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &MediaLibraryView::refreshSelection);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_addButton = new QPushButton(pane);
    m_removeButton = new QPushButton(pane);
    for (QPushButton *button : {m_addButton, m_removeButton}) {
        // Push buttons in a QDialog are auto-default, so one with the focus would take the default
        // role from "Listo".
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    settingsstyle::styleButton(m_removeButton, settingsstyle::ButtonRole::Destructive);
    buttons->addStretch(1);
    m_count = settingsstyle::note(pane, 11, false);
    buttons->addWidget(m_count);
    column->addLayout(buttons);
    connect(m_addButton, &QPushButton::clicked, this, &MediaLibraryView::addSlides);
    connect(m_removeButton, &QPushButton::clicked, this, &MediaLibraryView::removeSelectedSlides);

    auto *timing = new QHBoxLayout;
    timing->setSpacing(24);
    m_seconds = new Stepper(pane);
    // The range is set before the constructor passes in the model's value, so the limits of 2 and
    // 120 already hold for it.
    m_seconds->setRange(2, 120);
    m_shuffle = new QCheckBox(pane);
    timing->addWidget(m_seconds);
    timing->addWidget(m_shuffle);
    timing->addStretch(1);
    column->addLayout(timing);
    connect(m_seconds, &Stepper::edited, &m_model, &ScoreboardModel::setSlideSeconds);
    connect(m_shuffle, &QCheckBox::toggled, &m_model, &ScoreboardModel::setSlideShuffle);

    column->addWidget(divider(pane));
    m_ads = new OverlayAdsSection(m_model, pane);
    column->addWidget(m_ads);
    m_orderNote = settingsstyle::note(pane, 11);
    column->addWidget(m_orderNote);
    return pane;
}

QWidget *MediaLibraryView::buildVideoPane()
{
    auto *pane = new QWidget(this);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    m_videoTile = new VideoTile(pane);
    m_videoTile->setFixedHeight(170);
    row->addWidget(m_videoTile, 1);

    auto *controls = new QVBoxLayout;
    controls->setSpacing(10);
    m_chooseVideo = new QPushButton(pane);
    m_removeVideo = new QPushButton(pane);
    for (QPushButton *button : {m_chooseVideo, m_removeVideo}) {
        button->setAutoDefault(false);
        // Each button gets a row of its own with a stretch after it, so it keeps its natural width
        // and does not fill the column.
        auto *line = new QHBoxLayout;
        line->addWidget(button);
        line->addStretch(1);
        controls->addLayout(line);
    }
    settingsstyle::styleButton(m_removeVideo, settingsstyle::ButtonRole::Destructive);
    m_sound = new QCheckBox(pane);
    controls->addWidget(m_sound, 0, Qt::AlignLeft);
    m_videoNote = settingsstyle::note(pane, 11);
    controls->addWidget(m_videoNote);
    // The controls sit in a widget of their own so that the row can centre them as one block
    // beside the 170-high tile.
    auto *controlsBox = new QWidget(pane);
    controlsBox->setLayout(controls);
    controls->setContentsMargins(0, 0, 0, 0);
    row->addWidget(controlsBox, 1, Qt::AlignVCenter);
    column->addLayout(row);
    m_videoProblem = settingsstyle::warning(pane, 12);
    // Hidden explicitly, so that the warning does not appear along with its pane and
    // showVideoProblem() has a definite state to compare with.
    m_videoProblem->hide();
    column->addWidget(m_videoProblem);
    m_videoPlaceNote = settingsstyle::note(pane, 11);
    column->addWidget(m_videoPlaceNote);

    connect(m_chooseVideo, &QPushButton::clicked, this, &MediaLibraryView::chooseVideo);
    connect(m_removeVideo, &QPushButton::clicked, this,
            [this] { m_model.setVideoPath(QString()); });
    connect(m_sound, &QCheckBox::toggled, &m_model, &ScoreboardModel::setVideoSound);
    return pane;
}

QWidget *MediaLibraryView::buildFooter()
{
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(14, 14, 14, 14);
    m_footerNote = settingsstyle::note(footer, 11);
    row->addWidget(m_footerNote, 1);
    m_done = new QPushButton(footer);
    m_done->setDefault(true);
    settingsstyle::styleButton(m_done, settingsstyle::ButtonRole::Prominent);
    row->addWidget(m_done);
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);
    return footer;
}

// Rows are known by the file name kept in Qt::UserRole and not by their number, so a selection can
// be put back after the list is rebuilt or reordered. A name that stands in two rows is returned
// once.
QSet<QString> MediaLibraryView::selection() const
{
    QSet<QString> names;
    for (const QListWidgetItem *item : m_list->selectedItems())
        names.insert(item->data(Qt::UserRole).toString());
    return names;
}

bool MediaLibraryView::isTargeted() const
{
    return m_highlight->isTargeted();
}

std::optional<QString> MediaLibraryView::toast() const
{
    return m_toast->message();
}

bool MediaLibraryView::isCheckingVideo() const
{
    return m_probe->isProbing();
}

// The drag, the drop and the list's callbacks all ask here, so what is offered during a drag is
// judged as the drop will be. The position is in window coordinates. The visibility test is needed
// because a hidden zone keeps its geometry and would block part of the window in the other two
// modes.
bool MediaLibraryView::takesDrag(const QDropEvent *event, QPoint position) const
{
    // The image zone takes its own drops: the window's rule never applies over it.
    if (m_imageZone->isVisible()
        && m_imageZone->rect().contains(m_imageZone->mapFrom(this, position)))
        return false;
    const QStringList files = LogoDropZone::localFiles(event);
    return mediaDropAction(m_model.mediaMode(), files).kind != MediaDropAction::Kind::Refuse;
}

void MediaLibraryView::dragEnterEvent(QDragEnterEvent *event)
{
    // A QDragEnterEvent is also a QDragMoveEvent, so entering gets the same answer and highlight
    // as moving.
    dragMoveEvent(event);
}

void MediaLibraryView::dragMoveEvent(QDragMoveEvent *event)
{
    // Asked anew on each move, since the answer changes with the place: crossing into the image
    // zone turns the highlight off and refuses the drag for the window.
    const bool takes = takesDrag(event, event->position().toPoint());
    m_highlight->setTargeted(takes);
    if (takes)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MediaLibraryView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_highlight->setTargeted(false);
    QDialog::dragLeaveEvent(event);
}

void MediaLibraryView::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the highlight is taken off here, before the drop
    // can be refused.
    m_highlight->setTargeted(false);
    if (!takesDrag(event, event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropFiles(LogoDropZone::localFiles(event));
}

// Returns whether the files had a use, not whether they loaded: the checks started here may still
// end in an alert. A video or slides pass true, so that their mode comes on show once they
// succeed. A still image needs no switch, as that action arises only when its mode is already on.
bool MediaLibraryView::dropFiles(const QStringList &paths)
{
    const MediaDropAction action = mediaDropAction(m_model.mediaMode(), paths);
    switch (action.kind) {
    case MediaDropAction::Kind::Refuse:
        return false;
    case MediaDropAction::Kind::SetVideo:
        checkVideo(action.path, true);
        break;
    case MediaDropAction::Kind::SetStillImage:
        setStillImage(action.path);
        break;
    case MediaDropAction::Kind::AddSlides:
        importSlides(action.images, true);
        break;
    }
    return true;
}

// A picture the cache has already settled is finished within this call, and a pending one when
// imageReady() asks again. There is room for one pick: a second file chosen meanwhile overwrites
// m_checkingImage, and the first is dropped without a message.
void MediaLibraryView::setStillImage(const QString &path)
{
    // Nothing of the file is read here: the cache reads and decodes it on a worker thread, and
    // refuses a picture too large from its header there. A path that names no regular file (a
    // pipe, which no reader gets past until a writer comes) fails in the cache at once, unopened.
    m_checkingImage = path;
    checkStillImage();
}

void MediaLibraryView::checkStillImage()
{
    // Decoded at the projector's size, as the screen will ask for it.
    const ImageCache::Lookup found = sharedImageCache().request(m_checkingImage, QSize(1920, 1080));
    // m_checkingImage stays set while the picture is pending, and that is how imageReady() knows
    // to come back here.
    if (found.state == ImageCache::State::Pending)
        return;
    // The pick is cleared before the alert or the model change, so that nothing they set off can
    // settle the same file twice.
    const QString path = std::exchange(m_checkingImage, QString());
    if (found.state == ImageCache::State::Failed) {
        showAlert(tr("No se ha podido cargar la imagen"),
                  found.error == ImageDecodeError::TooLarge
                      ? tr("La imagen es demasiado grande para abrirla.")
                      : tr("El archivo no es una imagen que se pueda abrir."));
        return;
    }
    // Only a decoded picture gets this far, so a failed pick leaves the earlier still image in
    // place.
    m_model.setSelectedImagePath(path);
    showToast(tr("Imagen cargada"));
}

// One path can be the pick being checked, the current image and a slide at once, so a match does
// not end the first two tests.
void MediaLibraryView::imageReady(const QString &path)
{
    if (!m_checkingImage.isEmpty() && path == m_checkingImage)
        checkStillImage();
    if (path == m_model.selectedImagePath())
        refreshImage();
    // The cache tells of every picture it reads, one slide's thumbnail at a time: the slides
    // folder is looked up once here (it is made when missing), not once per row.
    const QString folder = ScoreboardModel::slidesFolderURL() + u'/';
    if (!path.startsWith(folder))
        return;
    // The folder ends in a slash, so the rest is the bare file name, in the form the rows keep in
    // Qt::UserRole.
    const QStringView name = QStringView(path).mid(folder.size());
    QIcon icon;
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toString() != name)
            continue;
        // The icon is made at the first row that matches and reused for other rows with the same
        // name. When no row matches, none is painted.
        if (icon.isNull())
            icon = thumbnail(path, devicePixelRatioF());
        item->setIcon(icon);
    }
}

// The probe answers by signal, so what to do afterwards is kept in two flags, set before it
// starts. Clearing m_checkingCurrentVideo marks the answer as one for a new pick, which is
// announced, even if a quiet check of the current video was under way.
void MediaLibraryView::checkVideo(const QString &path, bool switchMode)
{
    m_switchToVideo = switchMode;
    m_checkingCurrentVideo = false;
    m_probe->probe(path);
}

// Checks the video the model already holds. The answer only shows or hides the warning in the
// pane, with no toast or alert. It runs again whenever the path or the mode changes, so a file
// moved away since is noticed on returning to the video mode. What is already known is shown
// first, as the probe may take time or not be started at all.
void MediaLibraryView::checkCurrentVideo()
{
    showVideoProblem();
    const QString path = m_model.videoPath();
    // A new pick being checked answers for itself.
    if (m_model.mediaMode() != MediaMode::Video || path.isEmpty()
        || (m_probe->isProbing() && !m_checkingCurrentVideo))
        return;
    m_checkingCurrentVideo = true;
    m_probe->probe(path);
}

void MediaLibraryView::showVideoProblem()
{
    // The projector shows black for a video it cannot play: the operator hears of it here.
    const QString path = m_model.videoPath();
    // Either this window's own probe or the model may have found the video unplayable. Both
    // results are kept as paths, so picking another file drops the warning without anything to
    // reset.
    const bool shown = m_model.mediaMode() == MediaMode::Video && !path.isEmpty()
        && (path == m_unplayableVideo || path == m_model.failedVideoPath());
    // The two values differ when the label is already right: shown is true and it is not hidden,
    // or the reverse. isHidden() is used because isVisible() is also false when only the pane or
    // the window is hidden.
    if (shown != m_videoProblem->isHidden())
        return;
    m_videoProblem->setVisible(shown);
    fitToContent();
}

// Answers for both kinds of check arrive here, and m_checkingCurrentVideo tells them apart. A
// check of the current video updates the warning and stops; a new pick goes on to the alert, or to
// the model and the toast.
void MediaLibraryView::videoChecked(const QString &path, bool playable)
{
    if (m_checkingCurrentVideo) {
        m_checkingCurrentVideo = false;
        // A failure is remembered by path. A later success clears it only for that same path, so a
        // file put back in place loses its warning.
        if (!playable)
            m_unplayableVideo = path;
        else if (path == m_unplayableVideo)
            m_unplayableVideo.clear();
        showVideoProblem();
        return;
    }
    // A pick that cannot be played leaves the model's video and mode as they were.
    if (!playable) {
        showAlert(tr("No se ha podido cargar el vídeo"),
                  tr("El archivo no es un vídeo que se pueda reproducir."));
        return;
    }
    // The path is set before the mode, so whatever follows the change of mode finds the new video
    // and not the earlier one. If the video mode is already on, a changed path also brings a
    // second, quiet probe through refreshVideo().
    m_model.setVideoPath(path);
    if (m_switchToVideo)
        m_model.setMediaMode(MediaMode::Video);
    showToast(tr("Vídeo cargado"));
}

void MediaLibraryView::importSlides(const QStringList &paths, bool toSlideshow)
{
    // Read, checked and re-encoded off the GUI thread.
    ++m_slideImports;
    m_model.importSlidesInBackground(
        paths, this, [this, toSlideshow](const ScoreboardModel::SlideImport &result) {
            --m_slideImports;
            // Only what was added is confirmed; a drop that added nothing leaves the mode alone.
            if (result.added > 0) {
                if (toSlideshow)
                    m_model.setMediaMode(MediaMode::Pase);
                showToast(slidesAddedText(result.added, toSlideshow));
            }
            // One import can both add and refuse. Of five files, three may be added and confirmed
            // by the toast while the other two are named in the alert.
            if (!result.notAdded.isEmpty()) {
                QStringList names;
                for (const QString &path : std::as_const(result.notAdded))
                    names.append(QFileInfo(path).fileName());
                QString message = names.join(QLatin1Char('\n'));
                // The reason is added once under all the names, when at least one of them was too
                // large.
                if (!result.tooLarge.isEmpty())
                    message += QStringLiteral("\n\n")
                        + tr("La imagen es demasiado grande para abrirla.");
                showAlert(tr("No se han podido añadir estas imágenes"), message);
            }
        });
}

void MediaLibraryView::addSlides()
{
    // "Añadir…" is in the slideshow's own pane, so false leaves the mode alone and gives the
    // shorter confirmation.
    m_chooser->choose(this, FileChooser::Kind::Images, true,
                      [this](const QStringList &paths) { importSlides(paths, false); });
}

void MediaLibraryView::removeSelectedSlides()
{
    // The names are copies, so they stay valid when the removal makes the list rebuild its rows.
    const QSet<QString> names = selection();
    if (names.isEmpty())
        return;
    m_model.removeSlides(names);
    m_list->clearSelection();
}

void MediaLibraryView::chooseVideo()
{
    // The callback takes the first path, so it must be given at least one. Passing false keeps the
    // mode as it is, unlike a drop on the window.
    m_chooser->choose(this, FileChooser::Kind::Videos, false,
                      [this](const QStringList &paths) { checkVideo(paths.first(), false); });
}

void MediaLibraryView::moveSlides(const QList<int> &offsets, int destination)
{
    // The row numbers fit the model's list because refreshSlides() makes one row per file in the
    // same order. The list widget itself is not reordered here; it follows the model.
    m_model.setSlideFiles(moveOffsets(m_model.slideFiles(), offsets, destination));
}

void MediaLibraryView::showToast(const QString &text)
{
    m_toast->setMessage(text);
}

void MediaLibraryView::showAlert(const QString &title, const QString &message)
{
    // The earlier alert is closed first, so a run of failures leaves only the latest one open.
    if (m_alert)
        m_alert->close();
    m_alert = settingsstyle::openFailureAlert(this, title, message);
}

// Brings the selector, the panes and the footer in line with the model's mode, then fits the
// window. The height is measured last, since each step before it can change how much is shown.
void MediaLibraryView::showMode()
{
    const MediaMode mode = m_model.mediaMode();
    m_mode->setValue(rawValue(mode));
    m_imagePane->setVisible(mode == MediaMode::Imagen);
    m_slidesPane->setVisible(mode == MediaMode::Pase);
    m_videoPane->setVisible(mode == MediaMode::Video);
    switch (mode) {
    case MediaMode::Imagen:
        m_footerNote->setText(tr("Se ve en el proyector cuando eliges la miniatura Multimedia."));
        break;
    case MediaMode::Pase:
        m_footerNote->setText(
            tr("Estas imágenes son las del pase, tanto en el proyector como en OBS."));
        break;
    case MediaMode::Video:
        m_footerNote->setText(tr("El vídeo solo se ve en el proyector o la tele, no en OBS."));
        break;
    }
    m_footerNote->setAccessibleName(m_footerNote->text());
    // Comes before the measuring below, as the video warning may appear or go and changes the
    // height.
    checkCurrentVideo();
    // Showing and hiding panes only posts a request for a new layout. Activating it now lets
    // fitToContent() measure the new pane and not the old one.
    layout()->activate();
    fitToContent();
}

void MediaLibraryView::fitToContent()
{
    // Held at a size by the window manager (maximised), it keeps that size: a size asked for
    // meanwhile would become the one the window comes back at, where it stands now.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // As high as what it shows, never below the smallest height. Wrapped notes are measured at
    // the window's own width, not at their narrower hint's.
    const int content = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(windowWidth)
                                                      : sizeHint().height();
    // Only a change of what it shows resizes it: the size the screen allows it (SheetHost's fit)
    // stays until then.
    const int height = std::max(smallestHeight, content);
    // The height is compared with the last one asked for, not with the window's size. Say the
    // content needs 700 and the screen cut the window to 600: another call with 700 stops here and
    // leaves it at 600, while content that grows to 720 asks for 720.
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    const QSize fitted(windowWidth, height);
    if (size() != fitted)
        resize(fitted);
}

bool MediaLibraryView::event(QEvent *event)
{
    // The base class handles the event first and its answer is returned unchanged. If the resize
    // below asks for a layout in turn, the unchanged height ends the round in fitToContent().
    const bool handled = QDialog::event(event);
    // Content that comes or goes inside a pane (the advertising delay with its mode, a longer
    // text after a change of language) asks for a new layout: the window follows its height.
    if (event->type() == QEvent::LayoutRequest)
        fitToContent();
    return handled;
}

void MediaLibraryView::refreshImage()
{
    const QString path = m_model.selectedImagePath();
    m_imageZone->setTitle(path.isEmpty() ? tr("Sin imagen") : QFileInfo(path).fileName());
    // The size is asked for in device pixels: at a ratio of 2 the 300-high zone asks for a height
    // of 600, so the picture stays sharp.
    const QSize shown = QSize(windowWidth, 300) * devicePixelRatioF();
    // Black until the picture, decoded off the GUI thread, is ready (imageReady()).
    m_imageZone->setImage(path.isEmpty() ? QImage()
                                         : sharedImageCache().request(path, shown).image);
}

void MediaLibraryView::refreshSlides()
{
    const QStringList files = m_model.slideFiles();
    // The selection is read by name before clear() deletes the rows that hold it.
    const QSet<QString> selected = selection();
    // Without the blocker, clearing and selecting would fire itemSelectionChanged on a half-built
    // list. That is also why refreshSelection() is called by hand at the end.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    const QString folder = ScoreboardModel::slidesFolderURL() + u'/';
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &name = files.at(i);
        // Passing m_list as the parent appends the row and gives the list its ownership. The label
        // counts from 1 and uses the name's first place in the list, so for b, a, b the rows read
        // 1, 2, 1.
        auto *item = new QListWidgetItem(thumbnail(folder + name, devicePixelRatioF()),
                                         slideRowText(files.indexOf(name) + 1), m_list);
        item->setData(Qt::UserRole, name);
        // An item can be selected only once it is in the list, so this cannot come before the
        // constructor call above. Names no longer in the model simply lose their selection.
        item->setSelected(selected.contains(name));
    }
    m_count->setText(slideCountText(files.size()));
    m_count->setAccessibleName(m_count->text());
    refreshSelection();
}

void MediaLibraryView::refreshSelection()
{
    m_removeButton->setEnabled(!m_list->selectedItems().isEmpty());
}

void MediaLibraryView::refreshVideo()
{
    const QString path = m_model.videoPath();
    // VideoTile is local to this file and the member is used through a cast. It holds because
    // buildVideoPane() puts a VideoTile there.
    auto *tile = static_cast<VideoTile *>(m_videoTile);
    tile->name = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    tile->setAccessibleName(path.isEmpty() ? tile->emptyText : tile->name);
    // The name is a plain field that repaints nothing when set, so the repaint is asked for here.
    tile->update();
    m_removeVideo->setVisible(!path.isEmpty());
    checkCurrentVideo();
}

// Puts every text in place again without rebuilding a widget, both at construction and when the
// language changes. Texts that depend on the model, such as row labels, the count and the footer,
// are made in the refresh methods, so those run at the end.
void MediaLibraryView::retranslate()
{
    setWindowTitle(tr("Multimedia"));
    m_title->setText(tr("Multimedia"));
    m_subtitle->setText(
        tr("La tercera pantalla del proyector: una foto, un pase de fotos o un vídeo."));
    m_mode->setLabel(tr("Qué se ve"));
    for (const MediaMode mode : allMediaModes)
        m_mode->setSegmentTitle(rawValue(mode), title(mode));
    HelpTip::attach(m_mode,
                    tr("Elige si en esa pantalla se ve una imagen, un pase de imágenes o "
                       "un vídeo"));
    m_imageNote->setText(tr("Un cartel, el horario de la jornada o la foto de los equipos."));
    static_cast<SlideList *>(m_list)->emptyText = tr("Arrastra aquí tus imágenes, o pulsa Añadir.");
    // Set before the remove button's accessible name below, which quotes it in brackets.
    m_list->setAccessibleName(tr("Imágenes del pase"));
    m_addButton->setText(tr("Añadir…"));
    m_addButton->setAccessibleName(m_addButton->text());
    HelpTip::attach(m_addButton, tr("Elegir las imágenes del pase"));
    m_removeButton->setText(tr("Quitar"));
    // The window has three "Quitar" (the image, the slides, the video): each name says which.
    m_removeButton->setAccessibleName(
        QStringLiteral("%1 (%2)").arg(m_removeButton->text(), m_list->accessibleName()));
    HelpTip::attach(m_removeButton, tr("Quitar del pase las imágenes seleccionadas"));
    m_seconds->setLabelFormat(tr("Cada imagen: %1 segundos"));
    HelpTip::attach(m_seconds, tr("Cuánto tiempo se ve cada imagen antes de pasar a la siguiente"));
    m_shuffle->setText(tr("Orden aleatorio"));
    m_shuffle->setAccessibleName(m_shuffle->text());
    HelpTip::attach(m_shuffle, tr("Las imágenes salen desordenadas cada vez que empieza el pase"));
    m_orderNote->setText(tr("Arrastra las imágenes de la lista para cambiar el orden."));
    // Must be set before refreshVideo() runs below, since that uses it as the tile's accessible
    // name while there is no video.
    static_cast<VideoTile *>(m_videoTile)->emptyText = tr("Suelta aquí el vídeo");
    m_chooseVideo->setText(tr("Elegir vídeo…"));
    m_chooseVideo->setAccessibleName(m_chooseVideo->text());
    HelpTip::attach(m_chooseVideo, tr("Elegir el vídeo que se ve en el proyector"));
    m_removeVideo->setText(tr("Quitar"));
    m_removeVideo->setAccessibleName(tr("Quitar el vídeo"));
    HelpTip::attach(m_removeVideo, tr("Quitar el vídeo"));
    m_sound->setText(tr("Con sonido"));
    m_sound->setAccessibleName(m_sound->text());
    HelpTip::attach(m_sound,
                    tr("El sonido sale por donde lo tenga puesto este ordenador. Por "
                       "defecto va en silencio"));
    m_videoNote->setText(tr("Se repite en bucle mientras esa pantalla esté a la vista. MP4 o "
                            "MOV; con 1080p va de sobra."));
    m_videoProblem->setText(tr("Este vídeo no se puede reproducir: en el proyector se vería en "
                               "negro. Elige otro vídeo."));
    m_videoPlaceNote->setText(tr("El vídeo se queda donde está: si lo mueves de carpeta, hay que "
                                 "volver a elegirlo."));
    m_done->setText(tr("Listo"));
    m_done->setAccessibleName(m_done->text());
    HelpTip::attach(m_done, tr("Cerrar esta ventana"));
    refreshImage();
    refreshSlides();
    refreshVideo();
    showMode();
}

void MediaLibraryView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window may open on a screen with another pixel ratio than the one assumed at
    // construction, so the picture is asked for again at the size that now applies.
    refreshImage();
}

void MediaLibraryView::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed, and tr() then gives the
    // new texts. The base class still gets the event in either case.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        settingsstyle::restyle(this);
    QDialog::changeEvent(event);
}
