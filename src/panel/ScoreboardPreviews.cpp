#include "panel/ScoreboardPreviews.h"

#include "app/ScoreboardModel.h"
#include "engine/ScoreEngine.h"
#include "projector/ProjectorCanvas.h"
#include "projector/ProjectorData.h"
#include "projector/ProjectorInputs.h"
#include "projector/ProjectorTheme.h"

#include <QPainter>

namespace {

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
    render();
}

ScoreboardPreviews::~ScoreboardPreviews() = default;

void ScoreboardPreviews::setSize(QSize size, qreal devicePixelRatio)
{
    if (size == m_size && devicePixelRatio == m_devicePixelRatio)
        return;
    m_size = size;
    m_devicePixelRatio = devicePixelRatio;
    render();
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
        render();
    });
}

void ScoreboardPreviews::render()
{
    m_pending.reset();
    for (Screen screen : screens)
        paintScreen(screen);
    ++m_renderCount;
    Q_EMIT rendered();
}

void ScoreboardPreviews::paintScreen(Screen screen)
{
    m_canvas.fill(Qt::black);
    {
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (screen) {
        case Screen::Full: {
            ScoreboardModel &model = m_flow.model();
            const ProjectorTheme theme = ProjectorTheme::forModel(model);
            const bool swapped
                = m_flow.selectedFullViewType() == PanelFlow::FullScoreboardViewType::Swapped;
            const ProjectorData data = ProjectorData::fromModel(model, m_flow.engine(), swapped);
            ProjectorCanvas(theme.layout, theme, data, QSizeF(canvasSize)).paint(painter);
            break;
        }
        case Screen::Simple:
        case Screen::Image:
            // Drawn black, as the window shows them, until their screens are built.
            break;
        }
    }
    const QSize pixels = (QSizeF(m_size) * m_devicePixelRatio).toSize();
    QImage scaled = pixels.isEmpty()
        ? QImage()
        : m_canvas.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(m_devicePixelRatio);
    m_images[indexOf(screen)] = std::move(scaled);
}
