/*
 * Exercises the sheet for correcting a finished set's score without a real engine behind it.
 * Correction builds the sheet with three callbacks: one judges a score, one records a save and one
 * counts cancels. The tests type into the two fields, read the message and the state of the
 * Guardar button, then look at what the callbacks recorded. The sheet only reports through those
 * callbacks and stays open, so closing it is left to its owner. Two tests also grab the sheet in
 * light and dark, and cleanup() puts the appearance back.
 */
#include "app/AppAppearance.h"
#include "home/EditSetSheet.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <optional>

using velmora::test::findControl;
using velmora::test::press;
using velmora::test::saveArtifact;

namespace {

using Score = std::pair<int64_t, int64_t>;

// The correction of set 2, 11–9, in a match to 11 points. The engine's verdict is played by a
// small rule: a finished set at 11, or a pending set that refuses everything.
struct Correction
{
    // Left points first, in the order the saves came. Nothing empties the list, so a test compares
    // it with all the saves made so far.
    QList<Score> saved;
    int cancelled = 0;
    // Read each time the sheet asks for a verdict, so a test may set it after construction and see
    // it at the next entry.
    bool pendingSet = false;
    // The sheet's callbacks hold `this`, so a Correction must stay where it was built. Declared
    // last, the sheet is destroyed first, while the members its callbacks write to still exist.
    std::unique_ptr<EditSetSheet> sheet;

    explicit Correction(const QString &leftName = QStringLiteral("Ana García"),
                        const QString &rightName = QStringLiteral("Bea López"))
    {
        sheet = std::make_unique<EditSetSheet>(
            2, leftName, rightName, 11, 9, 11,
            [this](int64_t left, int64_t right) -> std::optional<ScoreSetEditError> {
                // Checked before the score, so that even 13–11, which the rule below accepts, is
                // refused while a set is pending.
                if (pendingSet)
                    return ScoreSetEditError::SetPendingConfirmation;
                const int64_t high = std::max(left, right);
                const int64_t low = std::min(left, right);
                // At 11 the loser may have 9 at most; past 11 the lead must be exactly 2. So 13–11
                // passes, 11–10 and 12–11 fail for a lead of 1, and 11 against -3 fails because
                // low is negative.
                const bool finished
                    = low >= 0 && ((high == 11 && low <= 9) || (high > 11 && high - low == 2));
                if (!finished)
                    return ScoreSetEditError::InvalidScore;
                // No error means the score is accepted.
                return std::nullopt;
            },
            [this](int64_t left, int64_t right) {
                saved.append({left, right});
            },
            [this] { ++cancelled; });
        sheet->show();
        // Keyboard focus belongs to the active window, so the sheet is made active here instead of
        // leaving that to the window system.
        QApplication::setActiveWindow(sheet.get());
    }

    // Replaces both entries with key events, left first, so while the left one is typed the sheet
    // still holds the previous right entry.
    void type(const QString &left, const QString &right)
    {
        sheet->leftField()->selectAll();
        QTest::keyClicks(sheet->leftField(), left);
        // Typing an empty string sends no keys and would leave the selected old text in place;
        // Backspace deletes it. The right field needs the same.
        if (left.isEmpty())
            QTest::keyClick(sheet->leftField(), Qt::Key_Backspace);
        sheet->rightField()->selectAll();
        QTest::keyClicks(sheet->rightField(), right);
        if (right.isEmpty())
            QTest::keyClick(sheet->rightField(), Qt::Key_Backspace);
    }

    QAbstractButton *saveButton() const
    {
        return findControl<QAbstractButton>(sheet.get(), QStringLiteral("Guardar"));
    }
};

// Compared in full, and also used to find the message label by its text, so a change of wording in
// the sheet has to be made here too.
const QString invalid11
    = QStringLiteral("Resultado no válido: un set se gana al llegar a 11 puntos con 2 de ventaja.");

} // namespace

class TestEditSetSheet final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The appearance applies to the whole application. Qt Test calls this after each test and each
    // data row, even one that failed halfway through its light and dark loop.
    void cleanup() { applyAppearance(AppAppearance::System); }

    void opensOnTheOldScore()
    {
        Correction correction;
        EditSetSheet &sheet = *correction.sheet;
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Corregir set 2"));
        QCOMPARE(sheet.leftField()->text(), QStringLiteral("11"));
        QCOMPARE(sheet.rightField()->text(), QStringLiteral("9"));
        QCOMPARE(sheet.message(), QString());
        // 11–9 is a finished set by the rule, but it is the score already stored, so there is
        // nothing to save.
        QVERIFY(!correction.saveButton()->isEnabled());
        QCOMPARE(sheet.width(), EditSetSheet::sheetWidth);
        VELMORA_VERIFY_CONTROLS_NAMED(&sheet);
        // Each field named by whose points it holds.
        QCOMPARE(findControl<QLineEdit>(&sheet, QStringLiteral("Puntos de Ana García")),
                 sheet.leftField());
        QCOMPARE(findControl<QLineEdit>(&sheet, QStringLiteral("Puntos de Bea López")),
                 sheet.rightField());
        for (const auto appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            applyAppearance(appearance);
            // Lets events queued by the change of appearance be handled before the sheet is
            // grabbed.
            QCoreApplication::processEvents();
            const QString name = appearance == AppAppearance::Dark
                ? QStringLiteral("correction-clean-dark")
                : QStringLiteral("correction-clean-light");
            QVERIFY(!saveArtifact(sheet.grab().toImage(), name).isEmpty());
        }
    }

    // An empty message does not imply that saving is possible: the old score typed back is valid
    // and silent, yet leaves Guardar disabled. That is why the two expectations have separate
    // columns.
    void theMessageFollowsTheEntries_data()
    {
        QTest::addColumn<bool>("pendingSet");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("a finished set")
            << false << QStringLiteral("13") << QStringLiteral("11") << QString() << true;
        QTest::newRow("the old score typed back")
            << false << QStringLiteral("11") << QStringLiteral("9") << QString() << false;
        // The spaces have to be dropped before the number is read; only then is this 9–11, a
        // finished set.
        QTest::newRow("spaces around")
            << false << QStringLiteral(" 9 ") << QStringLiteral("11") << QString() << true;
        QTest::newRow("a letter") << false << QStringLiteral("11a") << QStringLiteral("9")
                                  << invalid11 << false;
        QTest::newRow("an empty entry")
            << false << QString() << QStringLiteral("9") << invalid11 << false;
        QTest::newRow("a lone minus")
            << false << QStringLiteral("-") << QStringLiteral("9") << invalid11 << false;
        QTest::newRow("a negative number reaches the engine")
            << false << QStringLiteral("-3") << QStringLiteral("11") << invalid11 << false;
        QTest::newRow("not a finished set")
            << false << QStringLiteral("11") << QStringLiteral("10") << invalid11 << false;
        // The same 13–11 as in the first row, so the different outcome comes from the pending flag
        // alone.
        QTest::newRow("a set awaiting confirmation")
            << true << QStringLiteral("13") << QStringLiteral("11")
            << QStringLiteral(
                   "Confirma o cancela el set que acaba de terminar antes de corregir otro.")
            << false;
    }

    void theMessageFollowsTheEntries()
    {
        QFETCH(bool, pendingSet);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, message);
        QFETCH(bool, canSave);
        Correction correction;
        // Has to come before type(), because the verdicts asked for during typing read this flag.
        correction.pendingSet = pendingSet;
        correction.type(left, right);
        QCOMPARE(correction.sheet->message(), message);
        QCOMPARE(correction.saveButton()->isEnabled(), canSave);
    }

    void savesOnlyAnAcceptedChangeAndNeverClosesItself()
    {
        Correction correction;
        EditSetSheet &sheet = *correction.sheet;
        // Return does nothing while there is nothing to save.
        QTest::keyClick(sheet.rightField(), Qt::Key_Return);
        // The sheet still shows the untouched 11–9 here.
        QVERIFY(correction.saved.isEmpty());

        correction.type(QStringLiteral("9"), QStringLiteral("11"));
        QVERIFY(press(&sheet, QStringLiteral("Guardar")));
        QCOMPARE(correction.saved, QList<Score>({{9, 11}}));
        // The save callback only records, so a hidden sheet would mean that it had closed itself.
        QVERIFY(sheet.isVisible());

        correction.type(QStringLiteral("12"), QStringLiteral("14"));
        QTest::keyClick(sheet.rightField(), Qt::Key_Return);
        QCOMPARE(correction.saved, QList<Score>({{9, 11}, {12, 14}}));

        // Escape and the Cancelar button both end in the cancel callback, taking the count to 1
        // and then 2, and neither adds a save.
        QTest::keyClick(&sheet, Qt::Key_Escape);
        QCOMPARE(correction.cancelled, 1);
        QVERIFY(press(&sheet, QStringLiteral("Cancelar")));
        QCOMPARE(correction.cancelled, 2);
        QVERIFY(sheet.isVisible());
        QCOMPARE(correction.saved.size(), 2);
    }

    void namesUnderTheEntries()
    {
        // An empty name must show as a dash, so the entry above it is not left without a caption.
        Correction correction(QString(), QStringLiteral("Bea López"));
        QStringList shown;
        for (const QLabel *label : correction.sheet->findChildren<QLabel *>())
            shown.append(label->text());
        QVERIFY(shown.contains(QStringLiteral("—")));
        QVERIFY(shown.contains(QStringLiteral("Bea López")));
    }

    void aMessageKeepsTheSheetsShape()
    {
        Correction correction;
        // Taken while there is no message, to compare with the size once 11–12, a lead of only 1,
        // has brought one up.
        const QSize clean = correction.sheet->size();
        correction.type(QStringLiteral("11"), QStringLiteral("12"));
        QCOMPARE(correction.sheet->message(), invalid11);
        QCoreApplication::processEvents();
        QCOMPARE(correction.sheet->size(), clean);
        // The red line is not cut: it fits in the room kept for it.
        const QLabel *messageLabel = nullptr;
        for (const QLabel *label : correction.sheet->findChildren<QLabel *>()) {
            if (label->text() == invalid11)
                messageLabel = label;
        }
        QVERIFY(messageLabel);
        // The height the wrapped text needs at the label's present width must not exceed the
        // height the label was given.
        QVERIFY(messageLabel->heightForWidth(messageLabel->width()) <= messageLabel->height());
        for (const auto appearance : {AppAppearance::Light, AppAppearance::Dark}) {
            applyAppearance(appearance);
            QCoreApplication::processEvents();
            const QImage image = correction.sheet->grab().toImage();
            const QString name = appearance == AppAppearance::Dark
                ? QStringLiteral("correction-message-dark")
                : QStringLiteral("correction-message-light");
            QVERIFY(!saveArtifact(image, name).isEmpty());
            // Somewhere on the message line the text is red.
            bool red = false;
            // The geometry is in the coordinates of the label's parent and is used directly as
            // image pixels, so the scan relies on the label being a direct child of the sheet and
            // on one pixel per unit.
            const QRect line = messageLabel->geometry();
            for (int x = line.left(); x < line.right() && !red; ++x) {
                for (int y = line.top(); y < line.bottom() && !red; ++y) {
                    const QColor pixel = image.pixelColor(x, y);
                    // Greys, black and white have equal channels and cannot pass: white fails on
                    // green and blue, black on red. One matching pixel ends both loops.
                    red = pixel.red() > 180 && pixel.green() < 120 && pixel.blue() < 120;
                }
            }
            QVERIFY(red);
        }
    }
};

VELMORA_TEST_MAIN(TestEditSetSheet)

#include "tst_editsetsheet.moc"
