/*
 * Opens a match sheet window, presses its print button and reads the file name that Qt's print
 * dialog proposes. Each data row supplies two team names, and the proposal must end in the name
 * the view itself reports.
 */
#include "sheet/MatchSheetView.h"

#include "players/PlayerStore.h"
#include "sheet/SystemSheetDesktop.h"

#include "IsolatedHome.h"
#include "WidgetTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The desktop's own print dialog on an X server, where it offers to print to a PDF file: the
// name it suggests is the sheet's whole file name, team names with dots included.
class TestSheetPrintDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSuggestedFileIsTheWholeSheetName_data()
    {
        QTest::addColumn<QString>("abc");
        QTest::addColumn<QString>("xyz");
        QTest::newRow("dotted local team")
            << QStringLiteral("C.T.T. Norte") << QStringLiteral("Club Sur");
        QTest::newRow("dotted visiting team")
            << QStringLiteral("Club Norte") << QStringLiteral("C.T.T.");
        QTest::newRow("no dots") << QStringLiteral("Club Norte") << QStringLiteral("Club Sur");
    }

    void theSuggestedFileIsTheWholeSheetName()
    {
        QFETCH(QString, abc);
        QFETCH(QString, xyz);
        // Declared before the store and the view, so the folder is removed only after both are
        // destroyed.
        QTemporaryDir data;
        PlayerStore store(QStringLiteral("players.json"), data.path());
        MatchSheetView view(abc, xyz, {}, {}, {}, QDateTime(QDate(2025, 3, 13), QTime(18, 30)),
                            false, store, std::make_unique<SystemSheetDesktop>());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(velmora::test::press(&view, QStringLiteral("Imprimir")));
        QPrintDialog *dialog = nullptr;
        // Keeps the event loop running until the dialog turns up among the view's children, or the
        // wait times out.
        QTRY_VERIFY((dialog = view.findChild<QPrintDialog *>()));
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(file);
        const QString expected = view.fileName();
        // Stops a name that has already lost its dots from matching itself below; "Club Norte" has
        // none, so its rows pass.
        QVERIFY(expected.contains(QStringLiteral("C.T.T.")) || !abc.contains(QLatin1Char('.')));
        // The leading slash makes the whole last path component match, whatever the folder:
        // "/tmp/Norte.pdf" would not pass for "C.T.T. Norte.pdf".
        QVERIFY2(file->text().endsWith(QLatin1Char('/') + expected),
                 qPrintable(file->text() + QStringLiteral(" for ") + expected));
        dialog->reject();
    }
};

VELMORA_TEST_MAIN(TestSheetPrintDialog)
#include "tst_sheetprintdialog.moc"
