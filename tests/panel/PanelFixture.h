#pragma once

#include "app/AppAppearance.h"
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/ContentView.h"
#include "panel/SheetHost.h"

#include "../flow/FlowFixture.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

namespace paneltest {

using namespace std::chrono_literals;

// What an earlier case left in the (isolated) data and documents folders goes, as in the flow's
// tests.
using flowtest::clearStoredFiles;

// The offscreen platform says at every fit that it has no window manager to pass the fixed size
// to; that is expected here and would bury every other message.
inline void quietFixedSizeWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints")))
                return;
            previous(type, context, message);
        });
}

// The main window's content on a hand-moved clock, shown offscreen on a screen of the given
// visible size, with the settings in a folder of their own and no real browser. Its fades and
// movements are off unless asked for. The picture and video choosers are the test's when it gives
// one.
class PanelFixture
{
public:
    explicit PanelFixture(QSize visible = {1920, 1055}, bool animate = false,
                          std::shared_ptr<FileChooser> mediaChooser = nullptr)
        : defaults(settings.path() + QStringLiteral("/settings.json"))
        , model(std::make_unique<ScoreboardModel>(defaults, &clock))
    {
        quietFixedSizeWarnings();
        ContentView::Options options;
        options.clock = &clock;
        options.animate = animate;
        options.mediaFileChooser = std::move(mediaChooser);
        options.visibleFrame = [this] { return QRect(QPoint(0, 0), visibleSize); };
        visibleSize = visible;
        view = std::make_unique<ContentView>(*model, options);
        flow().setServerPort(0);
        flow().setUrlOpener([this](const QUrl &url) {
            openedUrls.append(url);
            return true;
        });
        view->move(0, 0);
        view->show();
        settle();
    }

    ~PanelFixture()
    {
        view.reset();
        model.reset();
    }

    ContentView &v() { return *view; }
    PanelFlow &flow() { return view->flow(); }
    ScoreboardModel &m() { return *model; }
    ScoreEngine &engine() { return view->flow().engine(); }
    const ScoreSingleMatchState &match() { return engine().state().currentMatch; }
    SheetHost &sheets() { return view->sheets(); }
    QDialog *dialog() { return view->sheets().currentSheet(); }
    QString dialogName() { return view->sheets().currentName(); }

    // Lets the event loop and the clock run: layouts, fits, the end of a window settle.
    void settle(std::chrono::milliseconds time = 700ms)
    {
        QCoreApplication::processEvents();
        for (std::chrono::milliseconds step {0}; step < time; step += 50ms) {
            clock.advanceBy(50ms);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }

    void advance(std::chrono::milliseconds time)
    {
        clock.advanceBy(time);
        QCoreApplication::processEvents();
    }

    bool press(const QString &name, const QString &group = {})
    {
        const bool pressed = velmora::test::press(view.get(), name, group);
        QCoreApplication::processEvents();
        return pressed;
    }

    // Types into the field so named (replacing what it holds), as the operator would.
    bool type(const QString &field, const QString &text, const QString &group = {})
    {
        auto *edit = velmora::test::findControl<QLineEdit>(view.get(), field, group);
        if (!edit)
            return false;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QCoreApplication::processEvents();
        return true;
    }

    // Answers the alert or sheet on screen with a key.
    bool key(Qt::Key key)
    {
        QDialog *sheet = dialog();
        if (!sheet)
            return false;
        QTest::keyClick(sheet, key);
        QCoreApplication::processEvents();
        return true;
    }

    QImage grab()
    {
        settle(100ms);
        return view->grab().toImage();
    }

    QSize visibleSize;
    QTemporaryDir settings;
    ManualClock clock;
    UserDefaults defaults;
    std::unique_ptr<ScoreboardModel> model;
    std::unique_ptr<ContentView> view;
    QList<QUrl> openedUrls;
};

} // namespace paneltest
