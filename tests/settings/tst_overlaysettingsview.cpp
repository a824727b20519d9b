#include "app/AppAppearance.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "engine/DataFolder.h"
#include "settings/OverlaySettingsView.h"

#include "ImageSamples.h"
#include "SettingsTesting.h"
#include "WidgetTesting.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QtTest>

#include <memory>

using namespace velmora::test;

namespace {

QImage sampleShield(const QColor &color)
{
    QImage shield(240, 280, QImage::Format_ARGB32);
    shield.fill(Qt::transparent);
    QPainter painter(&shield);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(QPen(Qt::white, 12));
    QPainterPath outline;
    outline.moveTo(20, 20);
    outline.lineTo(220, 20);
    outline.lineTo(220, 150);
    outline.quadTo(220, 240, 120, 270);
    outline.quadTo(20, 240, 20, 150);
    outline.closeSubpath();
    painter.drawPath(outline);
    return shield;
}

} // namespace

class TestOverlaySettingsView final : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock;
    std::unique_ptr<ScoreboardModel> m_model;
    std::shared_ptr<FakeFileChooser> m_chooser;
    int m_relaunches = 0;
    std::unique_ptr<OverlaySettingsView> m_view;

    static QString logosFolder() { return DataFolder::appDataFolder() + QStringLiteral("/logos"); }

    void open()
    {
        m_view = std::make_unique<OverlaySettingsView>(*m_model, m_chooser,
                                                       [this] { ++m_relaunches; });
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

private Q_SLOTS:
    void init()
    {
        m_view.reset();
        m_model.reset();
        QDir(logosFolder()).removeRecursively();
        QDir(DataFolder::appDataFolder() + QStringLiteral("/backgrounds")).removeRecursively();
        QFile::remove(UserDefaults::standardFilePath());
        UserDefaults::standard().reload();
        m_model = std::make_unique<ScoreboardModel>(UserDefaults::standard(), &m_clock);
        m_chooser = std::make_shared<FakeFileChooser>();
        m_relaunches = 0;
    }

    void cleanup()
    {
        m_view.reset();
        applyAppearance(AppAppearance::System);
    }

    void everyPageLooksRight_data()
    {
        QTest::addColumn<AppAppearance>("appearance");
        QTest::newRow("light") << AppAppearance::Light;
        QTest::newRow("dark") << AppAppearance::Dark;
    }

    void everyPageLooksRight()
    {
        QFETCH(AppAppearance, appearance);
        UserDefaults::standard().setValue(QStringLiteral("appAppearance"), rawValue(appearance));
        applyAppearance(appearance);
        QDir().mkpath(logosFolder());
        QVERIFY(sampleShield(QColor(0xC8, 0x10, 0x2E))
                    .save(logosFolder() + QStringLiteral("/leftTeamLogo.png")));
        m_model->setTeamNameLeft(QStringLiteral("CTM Alcora"));
        m_model->setTeamNameRight(QStringLiteral("CD Ribera Alta"));
        m_model->setMatchesWonLeft(3);
        m_model->setMatchesWonRight(2);
        m_model->setOverlayBadgeMode(QStringLiteral("crest,flag,shirt"));
        m_model->setOverlayColorMode(QStringLiteral("custom"));
        open();
        for (const SettingsPage page : allSettingsPages) {
            m_view->selectPage(page);
            QCoreApplication::processEvents();
            VELMORA_VERIFY_CONTROLS_NAMED(m_view.get());
            const QImage shot = m_view->grab().toImage();
            QCOMPARE(shot.size(), OverlaySettingsView::windowSize * shot.devicePixelRatio());
            const QString name
                = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-') + rawValue(page);
            QVERIFY(!saveArtifact(shot, name).isEmpty());
            // The whole page as it scrolls, to look at what lies below the frame.
            QVERIFY(!saveArtifact(m_view->pageArea(page)->widget()->grab().toImage(),
                                  name + QStringLiteral("-whole"))
                         .isEmpty());
        }
    }
};

QTEST_MAIN(TestOverlaySettingsView)
#include "tst_overlaysettingsview.moc"
