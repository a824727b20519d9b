#pragma once

// Pieces shared by the tests of the player windows: a file chooser that answers as the test
// says, a store over a scratch data folder, the two appearances, and screenshots.

#include "app/AppAppearance.h"
#include "players/PlayerFileChooser.h"
#include "players/PlayerStore.h"

#include "PlayerTesting.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace playertest {

// Remembers what the window asked and answers with `answer` (or cancels, leaving it unset).
class FakeFileChooser final : public PlayerFileChooser
{
public:
    struct Request
    {
        bool save = false;
        QString message;
        QString nameFilter;
        QString suggestedName;
        QString suffix;
    };

    std::optional<QString> answer;
    QList<Request> requests;

    void chooseFileToOpen(QWidget *, const QString &message, const QString &nameFilter,
                          Chosen chosen) override
    {
        requests.append({false, message, nameFilter, {}, {}});
        if (answer)
            chosen(*answer);
    }

    void chooseFileToSave(QWidget *, const QString &suggestedName, const QString &suffix,
                          Chosen chosen) override
    {
        requests.append({true, {}, {}, suggestedName, suffix});
        if (answer)
            chosen(*answer);
    }
};

inline PlayerProfile makePlayer(const QString &fullName, const QString &displayName = {},
                                Gender gender = Gender::Male,
                                PlayerCategory category = PlayerCategory::None,
                                PlayerStatus status = PlayerStatus::Otros, const QString &club = {},
                                const QString &license = {})
{
    PlayerProfile p;
    p.fullName = fullName;
    p.displayName = displayName.isEmpty() ? fullName : displayName;
    p.gender = gender;
    p.category = category;
    p.status = status;
    p.club = club;
    p.license = license;
    return p;
}

// A small store of three players, two of them from clubs, with accents, categories and a
// licence: what the player window lists in the tests.
inline QList<PlayerProfile> storedPlayers()
{
    using namespace Qt::StringLiterals;
    return {
        makePlayer(u"María García"_s, u"Mari G."_s, Gender::Female, PlayerCategory::Alevin,
                   PlayerStatus::Otros, u"CTM Norte"_s, u"70123"_s),
        makePlayer(u"Jose Nunez Pena"_s, u"J. Nunez"_s),
        makePlayer(u"Carla Vidal"_s, u"C. Vidal"_s, Gender::Female, PlayerCategory::Senior,
                   PlayerStatus::Dhf, u"CTM Sur"_s),
    };
}

// Types text into the focused control key by key, accented letters included.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A store whose "players.json" holds `players`, in a data folder of its own; read (off the GUI
// thread) before anything looks at it, unless `read` is false.
class StoreFixture
{
public:
    explicit StoreFixture(const QList<PlayerProfile> &players = {}, bool read = true)
    {
        writeBytes(filePath(), PlayerProfile::listToJsonBytes(players));
        store = std::make_unique<PlayerStore>(QStringLiteral("players.json"), m_dir.path());
        if (read && !QTest::qWaitFor([this] { return store->isLoaded(); }, 30000))
            QTest::qFail("the stored players were not read", __FILE__, __LINE__);
    }

    QString filePath() const { return m_dir.filePath(QStringLiteral("matches/players.json")); }
    QString folder() const { return m_dir.path(); }

    QList<PlayerProfile> playersInFile() const
    {
        return PlayerProfile::listFromJsonBytes(readBytes(filePath()))
            .value_or(QList<PlayerProfile> {});
    }

    // From now on the database cannot be written: its folder turns into a plain file.
    void breakTheDataFolder()
    {
        QDir(m_dir.filePath(QStringLiteral("matches"))).removeRecursively();
        writeBytes(m_dir.filePath(QStringLiteral("matches")), "not a folder");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PlayerStore> store;
};

// The program's look: its style and one of its two appearances.
inline void useAppearance(AppAppearance appearance)
{
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applyAppearance(appearance);
    QCoreApplication::processEvents();
}

// Shows the dialog as the sheet host does and waits until it is on screen.
inline bool showSheet(QDialog &dialog)
{
    dialog.open();
    return QTest::qWaitForWindowExposed(&dialog);
}

// The window in both appearances, kept as "<name>-light.png" and "<name>-dark.png"; checks that
// each is drawn (its background follows the appearance) and returns the two images.
inline QList<QImage> screenshots(QWidget &window, const QString &name)
{
    QList<QImage> images;
    for (const AppAppearance appearance : {AppAppearance::Light, AppAppearance::Dark}) {
        useAppearance(appearance);
        window.update();
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage();
        const bool dark = appearance == AppAppearance::Dark;
        const QString file = velmora::test::saveArtifact(
            image, name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        if (file.isEmpty())
            QTest::qFail("screenshot not written", __FILE__, __LINE__);
        const QColor corner = image.pixelColor(image.width() - 3, image.height() / 2);
        if ((corner.lightness() < 128) != dark)
            QTest::qFail("the window does not follow the appearance", __FILE__, __LINE__);
        images.append(image);
    }
    useAppearance(AppAppearance::Light);
    return images;
}

} // namespace playertest
