/*
 * Tests small view parts: a toast, a drop highlight, help tips, shadows and key caps. The toast
 * tests run on ManualTime, which hands the toast its timer and fires it from advanceTo(), so
 * limits can be tested to the millisecond without waiting. Fades and tool tips still need the real
 * event loop, which is why those checks use the QTRY macros. The shadow test draws a case after
 * another one and again on a fresh thread, and compares the pixels.
 */
#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/OneShotTimer.h"
#include "app/ToastModifier.h"
#include "app/UserDefaults.h"
#include "app/ViewPainting.h"

#include "IsolatedHome.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <optional>
#include <thread>

namespace {

struct ShadowCase
{
    QPainterPath shape;
    QColor color;
    double blurRadius;
    double scale;
};

} // namespace

// Lets QFETCH carry the struct. The macro specialises a Qt template and has to stand at global
// scope, hence the break in the unnamed namespace.
Q_DECLARE_METATYPE(ShadowCase)

namespace {

// Time that moves only when the test says so.
class ManualTime final
{
public:
    // A timer enters the list of its ManualTime on creation and leaves it on destruction, so the
    // ManualTime has to outlive the timers it makes.
    class Timer final : public OneShotTimer
    {
    public:
        explicit Timer(ManualTime &time)
            : m_time(time)
        {
            m_time.m_timers.append(this);
        }
        ~Timer() override { m_time.m_timers.removeOne(this); }

        void start(std::chrono::milliseconds delay, std::function<void()> onTimeout) override
        {
            m_due = m_time.m_now + delay.count();
            m_call = std::move(onTimeout);
        }
        void cancel() override
        {
            m_due.reset();
            m_call = {};
        }
        bool isActive() const override { return m_due.has_value(); }

    private:
        friend class ManualTime;
        ManualTime &m_time;
        std::optional<qint64> m_due;
        std::function<void()> m_call;
    };

    std::unique_ptr<OneShotTimer> makeTimer() { return std::make_unique<Timer>(*this); }

    // Moves to `ms` after the start, running every call that falls due on the way, in order.
    void advanceTo(qint64 ms)
    {
        while (true) {
            // The search starts over after each call, because a call may start, cancel or destroy
            // timers. Of two timers due at the same moment, the one created first runs first.
            Timer *next = nullptr;
            for (Timer *timer : std::as_const(m_timers)) {
                if (timer->m_due && *timer->m_due <= ms && (!next || *timer->m_due < *next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            // The clock stands at the due time during the call, so a timer started inside it
            // counts from there and may still fall due within this same advance.
            m_now = *next->m_due;
            // Cleared before the call, so that the timer reads as inactive inside it and a start()
            // made there is not wiped afterwards.
            next->m_due.reset();
            // The function is moved out first, so a start() from within can store a new one
            // without destroying the one that is running.
            std::exchange(next->m_call, {})();
        }
        m_now = ms;
    }

private:
    qint64 m_now = 0;
    QList<Timer *> m_timers;
};

} // namespace

class TestViewPieces final : public QObject
{
    Q_OBJECT

private:
    struct ToastFixture
    {
        // Declared before host, so it is destroyed after it: the toast's timer can still take
        // itself off the list.
        ManualTime time;
        QWidget host;
        QPushButton *button;
        ToastModifier *toast;

        ToastFixture()
        {
            host.resize(400, 300);
            auto *layout = new QVBoxLayout(&host);
            layout->setContentsMargins(0, 0, 0, 0);
            button = new QPushButton(QStringLiteral("debajo"), &host);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(button);
            toast = new ToastModifier(&host, QStringLiteral("checkmark.circle.fill"),
                                      time.makeTimer());
            host.show();
        }
    };

private Q_SLOTS:
    void toastHidesItselfAfterItsTime()
    {
        ToastFixture f;
        QSignalSpy changes(f.toast, &ToastModifier::messageChanged);
        f.toast->setMessage(QStringLiteral("Enlace copiado"));
        QCOMPARE(f.toast->message(), QStringLiteral("Enlace copiado"));
        f.time.advanceTo(2399);
        QCOMPARE(f.toast->message(), QStringLiteral("Enlace copiado"));
        f.time.advanceTo(2400);
        QCOMPARE(f.toast->message(), std::nullopt);
        QCOMPARE(changes.size(), 2);
    }

    void aNewTextGetsItsOwnFullTime()
    {
        ToastFixture f;
        f.toast->setMessage(QStringLiteral("Primero"));
        f.time.advanceTo(2000);
        f.toast->setMessage(QStringLiteral("Segundo"));
        // Set at 2000, the second text lasts until 2000 + 2400 = 4400; a timer left over from the
        // first would have ended it at 2400.
        f.time.advanceTo(4399);
        QCOMPARE(f.toast->message(), QStringLiteral("Segundo"));
        f.time.advanceTo(4400);
        QCOMPARE(f.toast->message(), std::nullopt);
    }

    void theSameTextAgainKeepsItsTime()
    {
        ToastFixture f;
        QSignalSpy changes(f.toast, &ToastModifier::messageChanged);
        f.toast->setMessage(QStringLiteral("Dirección copiada"));
        f.time.advanceTo(2000);
        f.toast->setMessage(QStringLiteral("Dirección copiada"));
        // The repeated text brings neither a signal nor a new start: its time still ends at 2400,
        // not at 4400.
        QCOMPARE(changes.size(), 1);
        f.time.advanceTo(2400);
        QCOMPARE(f.toast->message(), std::nullopt);
    }

    void clearingByHandHidesAtOnce()
    {
        ToastFixture f;
        f.toast->setMessage(QStringLiteral("Imagen cargada"));
        f.time.advanceTo(1000);
        f.toast->setMessage(std::nullopt);
        QCOMPARE(f.toast->message(), std::nullopt);
        QTRY_VERIFY(f.toast->capsuleRect().isEmpty());
        // A text set afterwards is not cut short by the earlier one's time.
        f.time.advanceTo(1500);
        f.toast->setMessage(QStringLiteral("Vídeo cargado"));
        // 3800 lies past 2400, where the first text's timer would have fired; the second text ends
        // at 1500 + 2400 = 3900.
        f.time.advanceTo(3800);
        QCOMPARE(f.toast->message(), QStringLiteral("Vídeo cargado"));
        f.time.advanceTo(3900);
        QCOMPARE(f.toast->message(), std::nullopt);
    }

    void capsuleSitsAtTheBottomCentreAndLetsClicksThrough()
    {
        ToastFixture f;
        QVERIFY(f.toast->capsuleRect().isEmpty());
        f.toast->setMessage(QStringLiteral("Pulsa Iniciar partido"));
        // bottom() is the last row inside a QRect, hence the + 1: the capsule ends 18 pixels above
        // the lower edge, at 282.
        QTRY_COMPARE(f.toast->capsuleRect().bottom() + 1, 300 - 18);
        const QRect capsule = f.toast->capsuleRect();
        QVERIFY(qAbs(capsule.center().x() - 200) <= 1);
        QVERIFY(capsule.width() > 2 * 14);

        QCOMPARE(f.host.childAt(capsule.center()), f.button);
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        // Sent to the window rather than to the button, so Qt's own search for the widget under
        // the pointer decides who gets the click.
        QTest::mouseClick(f.host.window()->windowHandle(), Qt::LeftButton, {},
                          f.host.mapTo(f.host.window(), capsule.center()));
        QCOMPARE(clicked.size(), 1);

        // The capsule follows the view's size.
        f.host.resize(600, 400);
        QTRY_COMPARE(f.toast->capsuleRect().bottom() + 1, 400 - 18);
    }

    void dropHighlightShowsOnlyWhileTargeted()
    {
        QWidget target;
        target.resize(200, 100);
        target.setAutoFillBackground(true);
        QPalette palette = target.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Highlight, QColor(0, 122, 255));
        target.setPalette(palette);
        auto *button = new QPushButton(QStringLiteral("dentro"), &target);
        button->setGeometry(50, 30, 100, 40);
        auto *highlight = new DropHighlight(&target, 12);
        target.show();

        // Looks for a highlighted pixel in the top row, leaving out both ends. White fails on its
        // red of 255, while the full highlight colour (0, 122, 255) passes.
        const auto edgeIsBlue = [&target] {
            const QImage image = target.grab().toImage();
            for (int x = 20; x < 180; ++x) {
                const QColor pixel = image.pixelColor(x, 0);
                if (pixel.blue() > 200 && pixel.red() < 150)
                    return true;
            }
            return false;
        };

        QCOMPARE(highlight->geometry(), target.rect());
        QCOMPARE(highlight->highlightOpacity(), 0.0);
        QVERIFY(!edgeIsBlue());
        QCOMPARE(target.childAt(100, 50), button);

        highlight->setTargeted(true);
        QTRY_COMPARE(highlight->highlightOpacity(), 1.0);
        QVERIFY(edgeIsBlue());
        // The point (10, 50) lies left of the button, which begins at x = 50. Blue laid over white
        // lowers red more than blue.
        const QColor tint = target.grab().toImage().pixelColor(10, 50);
        QVERIFY(tint != QColor(Qt::white));
        QVERIFY(tint.blue() > tint.red());
        QCOMPARE(target.childAt(100, 50), button);

        highlight->setTargeted(false);
        QTRY_COMPARE(highlight->highlightOpacity(), 0.0);
        QVERIFY(!edgeIsBlue());
    }

    void helpTipFollowsTheSettingAtEveryHover()
    {
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("Punto"), &window);
        window.show();
        HelpTip::attach(button, QStringLiteral("Suma un punto al jugador de la izquierda"));
        // Sends the event that Qt raises when the pointer rests on a widget, without needing a
        // pointer or its delay.
        const auto hover = [button] {
            QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(button, &event);
        };

        QVERIFY(HelpTip::isShown());
        hover();
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Suma un punto al jugador de la izquierda"));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        HelpTip::setShown(false);
        QCOMPARE(UserDefaults::standard().boolValue(QStringLiteral("showHelpTooltips")), false);
        // The text was attached while tips were on, so this shows that the setting is read at the
        // hover and not at attach().
        hover();
        QCoreApplication::processEvents();
        QVERIFY(!QToolTip::isVisible());

        HelpTip::setShown(true);
        HelpTip::attach(button, QStringLiteral("Otro texto"));
        hover();
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Otro texto"));
        QToolTip::hideText();
    }

    // A shadow drawn after others were kept is the one drawn with none kept: nothing of another
    // shape, place, colour, blur or scale is taken for it.
    void aShadowIsDrawnAsAskedAfterOthers_data()
    {
        QTest::addColumn<ShadowCase>("first");
        QTest::addColumn<ShadowCase>("second");
        QPainterPath card;
        card.addRoundedRect(QRectF(40, 30, 160, 90), 12, 12);
        QPainterPath square;
        square.addRect(QRectF(40, 30, 160, 90));
        const ShadowCase rest {card, QColor(0, 0, 0, 10), 3, 1};
        QTest::newRow("the same again") << rest << rest;
        QTest::newRow("moved") << rest << ShadowCase {card.translated(30.5, 20), rest.color, 3, 1};
        // Both outlines fill the same rectangle and differ only at the corners, so shadows told
        // apart by their bounds alone would be mixed up here.
        QTest::newRow("another shape, the same bounds")
            << rest << ShadowCase {square, rest.color, 3, 1};
        QTest::newRow("another colour") << rest << ShadowCase {card, QColor(200, 0, 0, 10), 3, 1};
        QTest::newRow("another opacity") << rest << ShadowCase {card, QColor(0, 0, 0, 26), 3, 1};
        QTest::newRow("another blur") << rest << ShadowCase {card, rest.color, 12, 1};
        QTest::newRow("another scale") << rest << ShadowCase {card, rest.color, 3, 2};
    }

    void aShadowIsDrawnAsAskedAfterOthers()
    {
        QFETCH(ShadowCase, first);
        QFETCH(ShadowCase, second);
        const auto drawn = [](const ShadowCase &shadow) {
            // The image grows with the scale while the device pixel ratio keeps the coordinates:
            // at scale 2 it has 600 x 400 pixels for 300 x 200 units.
            QImage image(QSize(300, 200) * shadow.scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(shadow.scale);
            image.fill(Qt::white);
            QPainter painter(&image);
            drawShadow(painter, shadow.shape, shadow.color, shadow.blurRadius, QPointF(0, 2));
            return image;
        };
        drawn(first);
        const QImage afterOthers = drawn(second);
        QImage alone;
        // A new thread stands for "none kept", which holds as long as drawShadow() keeps its
        // shadows per thread. join() follows at once, so the captured references stay valid.
        std::thread([&] { alone = drawn(second); }).join();
        QVERIFY(!alone.isNull());
        QVERIFY(afterOthers == alone);
    }

    void keyCapIsAtLeastTwentySquare()
    {
        KeyCap narrow(QStringLiteral("["));
        // A single bracket needs little room, so here the minimum size decides and not the text.
        QVERIFY(narrow.sizeHint().width() >= 20);
        QVERIFY(narrow.sizeHint().height() >= 20);
        KeyCap wide(QStringLiteral("Ctrl+Umschalt"));
        QVERIFY(wide.sizeHint().width() > 20);
    }
};

VELMORA_TEST_MAIN(TestViewPieces)
#include "tst_viewpieces.moc"
