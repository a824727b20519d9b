#pragma once

// Stand-ins and helpers for the settings windows' tests: a file chooser answered by the test and
// real drag-and-drop events sent through the application.

#include "settings/FileChooser.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace velmora::test {

// Answers every chooser with the paths it holds, at once; with none it counts as cancelled.
class FakeFileChooser final : public FileChooser
{
public:
    std::optional<QStringList> answer;
    int opened = 0;
    Kind lastKind = Kind::Images;
    bool lastSeveral = false;

    void choose(QWidget *, Kind kind, bool several,
                std::function<void(const QStringList &)> chosen) override
    {
        ++opened;
        lastKind = kind;
        lastSeveral = several;
        if (answer && !answer->isEmpty())
            chosen(*answer);
    }
};

struct DropOutcome
{
    bool entered = false;
    bool dropped = false;
};

// A drag of `urls` entering `target` at `position` and let go there, as the desktop delivers it.
inline DropOutcome dragAndDrop(QWidget *target, QPoint position, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    DropOutcome outcome;
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    outcome.entered = enter.isAccepted();
    QDropEvent drop(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    outcome.dropped = drop.isAccepted();
    return outcome;
}

inline QList<QUrl> localUrls(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace velmora::test
