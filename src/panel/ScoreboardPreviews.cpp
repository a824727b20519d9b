#include "panel/ScoreboardPreviews.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "projector/GeneralCanvas.h"
#include "projector/GeneralScoreData.h"
#include "projector/ImageCache.h"
#include "projector/MediaContent.h"
#include "projector/MediaPainting.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorInputs.h"
#include "projector/ProjectorTheme.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr double mediaLayoutWidth = 560;

int indexOf(ScoreboardPreviews::Screen screen)
{
    switch (screen) {
    case ScoreboardPreviews::Screen::Simple:
        return 0;
    case ScoreboardPreviews::Screen::Full:
        return 1;
    case ScoreboardPreviews::Screen::Image:
        break;
    }
    return 2;
}

} // namespace

ScoreboardPreviews::ScoreboardPreviews(PanelFlow &flow, ModelClock &clock, QSize size,
                                       qreal devicePixelRatio, QObject *parent)
    : QObject(parent)
    , m_flow(flow)
    , m_clock(clock)
    , m_size(size)
    , m_devicePixelRatio(devicePixelRatio)
    , m_canvas(canvasSize, QImage::Format_ARGB32_Premultiplied)
{
    ScoreboardModel &model = flow.model();
    const auto changed = [this] { this->changed(); };
    connectProjectorInputs(model, flow.engine(), this, changed);
    connect(&flow, &PanelFlow::selectedFullViewTypeChanged, this, changed);
    for (auto signal :
         {&ScoreboardModel::generalLayoutModeChanged, &ScoreboardModel::mediaModeChanged,
          &ScoreboardModel::selectedImagePathChanged, &ScoreboardModel::videoPathChanged,
          &ScoreboardModel::slideFilesChanged})
        connect(&model, signal, this, changed);
    // The media miniature's picture is decoded off the GUI thread and drawn once it is ready.
    // The cache tells of every picture it reads (fifty slide thumbnails when the Multimedia
    // window opens): only the one this miniature shows draws it again, and only it.
    connect(&sharedImageCache(), &ImageCache::imageReady, this, [this](const QString &path) {
        if (path == mediaPicturePath())
            drawMediaSoon();
    });
    // Black until drawn, at the size they will have: the cards are laid out for it at once.
    const QSize pixels = (QSizeF(m_size) * m_devicePixelRatio).toSize();
    if (!pixels.isEmpty()) {
        for (QImage &image : m_images) {
            image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(m_devicePixelRatio);
            image.fill(Qt::black);
        }
    }
    drawAllSoon();
}

ScoreboardPreviews::~ScoreboardPreviews() = default;

void ScoreboardPreviews::setSize(QSize size, qreal devicePixelRatio)
{
    if (size == m_size && devicePixelRatio == m_devicePixelRatio)
        return;
    m_size = size;
    m_devicePixelRatio = devicePixelRatio;
    drawAllSoon();
}

QImage ScoreboardPreviews::image(Screen screen) const
{
    return m_images.at(indexOf(screen));
}

void ScoreboardPreviews::changed()
{
    // The first change starts the wait; the ones that follow are drawn with it.
    if (m_pending)
        return;
    m_pending = m_clock.callAt(m_clock.now() + refreshInterval, [this] {
        m_pending.reset();
        drawAllSoon();
    });
}

void ScoreboardPreviews::drawAllSoon()
{
    // A change while the three are being drawn draws them all again, from the first.
    m_nextOwed = 0;
    m_mediaOnly = false;
    queueNextScreen();
}

void ScoreboardPreviews::drawMediaSoon()
{
    // The media screen is the last of the three: owed already while any of them is.
    if (m_nextOwed >= 0)
        return;
    m_nextOwed = indexOf(Screen::Image);
    m_mediaOnly = true;
    queueNextScreen();
}

void ScoreboardPreviews::queueNextScreen()
{
    if (m_stepQueued)
        return;
    m_stepQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_stepQueued = false;
            drawNextOwed();
        },
        Qt::QueuedConnection);
}

void ScoreboardPreviews::drawNextOwed()
{
    if (m_nextOwed < 0)
        return;
    const Screen screen = screens.at(size_t(m_nextOwed));
    paintScreen(screen);
    if (++m_nextOwed < int(screens.size())) {
        queueNextScreen();
    } else {
        m_nextOwed = -1;
        if (!std::exchange(m_mediaOnly, false))
            ++m_renderCount;
    }
    Q_EMIT rendered(screen);
}

void ScoreboardPreviews::render()
{
    m_pending.reset();
    m_nextOwed = -1;
    m_mediaOnly = false;
    for (Screen screen : screens)
        paintScreen(screen);
    ++m_renderCount;
    for (Screen screen : screens)
        Q_EMIT rendered(screen);
}

void ScoreboardPreviews::paintScreen(Screen screen)
{
    const QSize pixels = (QSizeF(m_size) * m_devicePixelRatio).toSize();
    if (pixels.isEmpty()) {
        m_images[indexOf(screen)] = QImage();
        return;
    }
    ScoreboardModel &model = m_flow.model();
    if (screen == Screen::Image) {
        // The media screen is drawn at the miniature's own size: its pictures are fitted anyway,
        // and its texts would shrink to nothing from 1280 pixels.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(m_devicePixelRatio);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Laid out as on a small screen of about 560 pixels, so its texts read at the size the
        // settings' own preview shows them.
        const double scale = std::min(1.0, m_size.width() / mediaLayoutWidth);
        painter.scale(scale, scale);
        paintMedia(painter, QRectF(QPointF(), QSizeF(m_size) / scale));
        painter.end();
        m_images[indexOf(screen)] = std::move(image);
        return;
    }

    m_canvas.fill(Qt::black);
    {
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        if (screen == Screen::Full) {
            const ProjectorTheme theme = ProjectorTheme::forModel(model);
            const bool swapped
                = m_flow.selectedFullViewType() == PanelFlow::FullScoreboardViewType::Swapped;
            const ProjectorData data = ProjectorData::fromModel(model, m_flow.engine(), swapped);
            ProjectorCanvas(theme.layout, theme, data, QSizeF(canvasSize)).paint(painter);
        } else {
            GeneralCanvas(model.generalLayoutMode(), GeneralScoreData::fromModel(model),
                          QSizeF(canvasSize))
                .paint(painter);
        }
    }
    QImage scaled = m_canvas.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(m_devicePixelRatio);
    m_images[indexOf(screen)] = std::move(scaled);
}

QString ScoreboardPreviews::mediaPicturePath() const
{
    const ScoreboardModel &model = m_flow.model();
    const MediaContent content = mediaContent(model.mediaMode(), model.selectedImagePath(),
                                              model.slideFiles(), model.videoPath(), true);
    switch (content.kind) {
    case MediaContent::Kind::StillImage:
        return content.path;
    case MediaContent::Kind::Slideshow:
        return ScoreboardModel::slidesFolderURL() + u'/' + model.slideFiles().first();
    case MediaContent::Kind::Video:
    case MediaContent::Kind::VideoCard:
    case MediaContent::Kind::Message:
        break;
    }
    return {};
}

void ScoreboardPreviews::paintMedia(QPainter &painter, const QRectF &area) const
{
    const ScoreboardModel &model = m_flow.model();
    const MediaContent content = mediaContent(model.mediaMode(), model.selectedImagePath(),
                                              model.slideFiles(), model.videoPath(), true);
    switch (content.kind) {
    case MediaContent::Kind::StillImage:
        MediaPainting::paintStillImage(painter, area, content.path, content.text,
                                       sharedImageCache());
        return;
    case MediaContent::Kind::Slideshow:
        // The slideshow stands still on its first picture.
        MediaPainting::paintStillImage(
            painter, area, ScoreboardModel::slidesFolderURL() + u'/' + model.slideFiles().first(),
            {}, sharedImageCache());
        return;
    case MediaContent::Kind::Video:
    case MediaContent::Kind::VideoCard:
        MediaPainting::paintVideoCard(painter, area, content.text);
        return;
    case MediaContent::Kind::Message:
        break;
    }
    MediaPainting::paintMessage(painter, area, content.text);
}
