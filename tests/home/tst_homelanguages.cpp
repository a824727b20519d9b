/*
 * Installs the German translation once, then builds home widgets and checks that their text is
 * German and fits its space. Each test shows its widgets before measuring, because hidden labels
 * are skipped and unsized ones say nothing. A lookup of a few German words proves the translation
 * took hold, cutLabels lists the texts that do not fit, and a grab of the widget is kept as an
 * artifact.
 */
#include "app/ManualClock.h"
#include "app/ScoreboardModel.h"
#include "app/UserDefaults.h"
#include "home/EditSetSheet.h"
#include "home/MainDashboardView.h"
#include "home/OverlayModeControlView.h"
#include "home/ProminentButton.h"
#include "home/QuickMatchSetupView.h"
#include "home/ScreenOutputControlView.h"
#include "home/StartCard.h"
#include "home/ToolTile.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using velmora::test::findControl;
using velmora::test::saveArtifact;

namespace {

// Every label shows its whole text in the room it has (wrapped where it wraps).
QStringList cutLabels(QWidget *root)
{
    // Texts are returned rather than a yes or no, so that a failing test can print which ones are
    // cut; an empty list means that everything measured fits.
    QStringList cut;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // isVisible is also false when an ancestor is hidden, so with a root that is not shown
        // this loop would measure nothing.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->fontMetrics().height();
        // Width is checked for single-line labels only: a text 95 pixels long in an 80 pixel label
        // is cut. A wrapping label has already had its width counted in heightForWidth, hence the
        // 0.
        const int neededWidth
            = label->wordWrap() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->height() || neededWidth > label->width())
            cut.append(label->text());
    }
    // Button text is not held in a QLabel found above. boundingRect may grow beyond the rectangle
    // it is given when the wrapped text is too big, and that is what contains detects.
    for (const ProminentButton *button : root->findChildren<ProminentButton *>()) {
        const QRect room = button->labelRect();
        if (!room.contains(
                QFontMetrics(button->labelFont())
                    .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text())))
            cut.append(button->text());
    }
    return cut;
}

} // namespace

class TestHomeLanguages final : public QObject
{
    Q_OBJECT

private:
    // installTranslator keeps a pointer, not a copy, so the translator has to live until
    // cleanupTestCase removes it.
    QTranslator m_translator;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_translator.load(QStringLiteral(":/i18n/velmora_de")));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void theHomeScreenInGerman()
    {
        MainDashboardView view({});
        view.resize(920, 640);
        view.show();
        QCoreApplication::processEvents();
        QVERIFY(findControl(&view, QStringLiteral("Schnelles Spiel")));
        QVERIFY(findControl(&view, QStringLiteral("Anzeigetafel auf dem Bildschirm")));
        // Key caps are translated too: "Strg" is the German name of the Ctrl key.
        QCOMPARE(view.startCards().first()->keys().first(), QStringLiteral("Strg"));
        const QStringList cut = cutLabels(&view);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        QVERIFY(!saveArtifact(view.grab().toImage(), QStringLiteral("home-de")).isEmpty());

        view.setShowQuickMatchSetup(true);
        QWidget *setup = view.quickMatchSetupSheet();
        QVERIFY(setup);
        QVERIFY(findControl(setup, QStringLiteral("Doppel")));
        QVERIFY(findControl(setup, QStringLiteral("7 Sätze")));
        const QStringList setupCut = cutLabels(setup);
        QVERIFY2(setupCut.isEmpty(), qPrintable(setupCut.join(QStringLiteral(" | "))));
        QVERIFY(!saveArtifact(setup->grab().toImage(), QStringLiteral("setup-de")).isEmpty());
    }

    void theSheetsAndCardsInGerman()
    {
        // The checker refuses whatever it is asked, so changing the right side from 9 to 13 brings
        // up the long German refusal, a good test of the room for text.
        EditSetSheet sheet(
            3, QStringLiteral("Ana García"), QStringLiteral("Bea López"), 11, 9, 11,
            [](int64_t, int64_t) { return std::optional(ScoreSetEditError::ChangesMatchResult); },
            {}, {});
        sheet.show();
        sheet.rightField()->setText(QStringLiteral("13"));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Satz 3 korrigieren"));
        QVERIFY(sheet.message().startsWith(QStringLiteral("Diese Änderung")));
        const QStringList sheetCut = cutLabels(&sheet);
        QVERIFY2(sheetCut.isEmpty(), qPrintable(sheetCut.join(QStringLiteral(" | "))));
        QVERIFY(!saveArtifact(sheet.grab().toImage(), QStringLiteral("correction-de")).isEmpty());

        // Declared from the directory to the row, these are destroyed in reverse: the cards go
        // with the row before the model they were given, and the model before its store and clock.
        QTemporaryDir settings;
        UserDefaults defaults(settings.filePath(QStringLiteral("settings.json")));
        ManualClock clock;
        ScoreboardModel model(defaults, &clock);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setSpacing(12);
        // Equal stretch factors share the 920 pixels between the two cards, less margins and the
        // gap of 12.
        layout->addWidget(new OverlayModeControlView(model, &row), 1);
        layout->addWidget(new ScreenOutputControlView(model, {}, {}, &row), 1);
        row.resize(920, row.sizeHint().height());
        row.show();
        QCoreApplication::processEvents();
        QVERIFY(findControl(&row, QStringLiteral("Präsentation")));
        const QStringList cardsCut = cutLabels(&row);
        QVERIFY2(cardsCut.isEmpty(), qPrintable(cardsCut.join(QStringLiteral(" | "))));
        QVERIFY(!saveArtifact(row.grab().toImage(), QStringLiteral("cards-de")).isEmpty());
    }
};

VELMORA_TEST_MAIN(TestHomeLanguages)

#include "tst_homelanguages.moc"
