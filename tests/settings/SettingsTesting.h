#pragma once

// Stand-ins and helpers for the settings windows' tests: a file chooser answered by the test and
// real drag-and-drop events sent through the application.

#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "settings/FileChooser.h"

#include "ImageSamples.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <memory>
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

// What every window test starts from: no logos, no slides, a fresh settings store and model on a
// hand-moved clock, a chooser the test answers, and a folder for the files it picks.
struct SettingsFixture
{
    QTemporaryDir files;
    std::unique_ptr<QTemporaryDir> settings;
    std::unique_ptr<UserDefaults> store;
    ManualClock clock;
    std::unique_ptr<ScoreboardModel> model;
    std::shared_ptr<FakeFileChooser> chooser;

    static QString logosFolder() { return DataFolder::appDataFolder() + QStringLiteral("/logos"); }

    void reset()
    {
        model.reset();
        QFile::remove(logosFolder());
        QDir(logosFolder()).removeRecursively();
        QDir(ScoreboardModel::slidesFolderURL()).removeRecursively();
        settings = std::make_unique<QTemporaryDir>();
        store = std::make_unique<UserDefaults>(settings->filePath(QStringLiteral("s.json")));
        model = std::make_unique<ScoreboardModel>(*store, &clock);
        chooser = std::make_shared<FakeFileChooser>();
    }

    QString path(const QString &name) const { return files.filePath(name); }

    QString file(const QString &name, const QByteArray &bytes) const
    {
        if (!writeBytes(path(name), bytes))
            qFatal("cannot write a sample file");
        return path(name);
    }
};

// Marks every text of the given contexts ("«Listo»"), to see windows follow a change of language.
class MarkingTranslator final : public QTranslator
{
public:
    explicit MarkingTranslator(QStringList contexts)
        : m_contexts(std::move(contexts))
    { }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!m_contexts.contains(QString::fromLatin1(context)))
            return {};
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    bool isEmpty() const override { return false; }

private:
    QStringList m_contexts;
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
