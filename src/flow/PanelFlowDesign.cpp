#include "flow/PanelFlow.h"

#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"

#include <QMimeDatabase>
#include <QMimeType>

#include <algorithm>

// The flow behind the design section: the preview cards, what is dropped on them and the windows
// their menus open.

namespace {

enum class DroppedKind { Other, Video, Image };

bool isOfFamily(const QMimeType &type, QLatin1String family)
{
    if (type.name().startsWith(family))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.begin(), ancestors.end(),
                       [family](const QString &name) { return name.startsWith(family); });
}

// What a dropped file holds, by its name and, when it can be read, by its content. Only files on
// this computer count: the screen plays the file where it lies.
DroppedKind kindOf(const QUrl &url)
{
    if (!url.isLocalFile())
        return DroppedKind::Other;
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return DroppedKind::Other;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (!type.isValid() || type.isDefault())
        return DroppedKind::Other;
    if (isOfFamily(type, QLatin1String("video/")))
        return DroppedKind::Video;
    if (isOfFamily(type, QLatin1String("image/")))
        return DroppedKind::Image;
    return DroppedKind::Other;
}

} // namespace

void PanelFlow::setShowPreviews(bool value)
{
    if (m_showPreviews == value)
        return;
    m_showPreviews = value;
    Q_EMIT showPreviewsChanged();
}

void PanelFlow::setMediaDropTargeted(ScoreboardType type, bool hovering)
{
    if (type != ScoreboardType::Image || m_imageDropTargeted == hovering)
        return;
    m_imageDropTargeted = hovering;
    Q_EMIT imageDropTargetedChanged();
}

void PanelFlow::selectScoreboard(ScoreboardType type)
{
    setSelectedScoreboard(type);
}

bool PanelFlow::acceptPreviewDrop(ScoreboardType type, const QList<QUrl> &urls)
{
    if (type != ScoreboardType::Image)
        return false;
    if (!applyDroppedMedia(urls))
        return false;
    setSelectedScoreboard(ScoreboardType::Image);
    return true;
}

bool PanelFlow::applyDroppedMedia(const QList<QUrl> &urls)
{
    QStringList images;
    for (const QUrl &url : urls) {
        switch (kindOf(url)) {
        case DroppedKind::Video:
            // The first video wins; the other files are not used.
            m_model.setVideoPath(url.toLocalFile());
            m_model.setMediaMode(MediaMode::Video);
            return true;
        case DroppedKind::Image:
            images.append(url.toLocalFile());
            break;
        case DroppedKind::Other:
            break;
        }
    }
    if (images.isEmpty())
        return false;
    if (images.size() == 1 && m_model.mediaMode() != MediaMode::Pase) {
        m_model.setSelectedImagePath(images.first());
        m_model.setMediaMode(MediaMode::Imagen);
        return true;
    }
    // Slides that cannot be copied are left out; the slideshow shows the others. They are read
    // and copied off the GUI thread and join the show as soon as they are stored.
    m_model.importSlidesInBackground(images, this, {});
    m_model.setMediaMode(MediaMode::Pase);
    return true;
}

void PanelFlow::openProjectorDesignSettings()
{
    UserDefaults::standard().setValue(QLatin1String(settingsPageKey),
                                      QLatin1String(projectorSettingsPage));
    setShowOverlaySettings(true);
}

void PanelFlow::openMediaLibrary()
{
    setShowMediaLibrary(true);
}
