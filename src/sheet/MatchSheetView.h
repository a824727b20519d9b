#pragma once

#include "sheet/MatchRecord.h"
#include "sheet/MatchSheetData.h"
#include "sheet/MatchSheetDocument.h"
#include "sheet/MatchSheetInfo.h"
#include "sheet/MatchSheetInfoForm.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class MatchSheetPreview;
class PlayerStore;
class QLabel;
class QPrinter;
class QPushButton;
class SheetDesktop;

// The window of a team encounter's official sheet: a live preview of the page, the header form,
// and saving the PDF into Documents/Velmora/Actas, mailing and printing it. It warns before it
// closes without a PDF saved in this window, whatever the Actas folder already holds.
//
// The page follows the encounter while the window is open (setEncounter): what it shows, saves,
// mails and prints is the encounter as it stands at that moment. The header data starts as stored
// and is stored again after every change from the form. The window never closes on its own:
// "Cerrar", Escape and the title bar's close all go through closeAction(), and only a save, or the
// warning's answer, closes it (accepted).
class MatchSheetView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize preferredSize {1180, 820};
    static constexpr QSize smallestSize {1100, 760};

    // The panel's encounter as it stands when the window opens; the date is the window's for its
    // whole life. The player store gives the directory of the page and the form's player menus.
    // Without a desktop, the system's.
    MatchSheetView(const QString &abcTeamName, const QString &xyzTeamName,
                   const QStringList &abcPlayers, const QStringList &xyzPlayers,
                   const QList<MatchRecord> &matchRecords, const QDateTime &generatedDate,
                   bool defaultLocalIsABC, PlayerStore &playerStore,
                   std::unique_ptr<SheetDesktop> desktop = {}, QWidget *parent = nullptr);
    ~MatchSheetView() override;

    // The encounter as it stands now, as a sheet made from it prints it: the team names, the
    // lineups, the records, the counted result and the winner held. The page follows it; the
    // header data typed in this window, the date and the player directory are the window's own,
    // and whatever `encounter` holds of them is not read.
    void setEncounter(const MatchSheetData &encounter);
    // The encounter's result as counted on the scoreboard (ABC, XYZ), which may have been
    // corrected by hand: the page prints it instead of counting the rows; none counts the rows.
    void setCountedMatches(const std::optional<std::pair<int, int>> &counted);
    // The encounter was closed as a draw: the page names no winner, whatever its count.
    void setEndedInDraw(bool drawn);
    // The winner the encounter holds (MatchSheetData::heldWinner): the page names it, whatever
    // its count.
    void setHeldWinner(MatchSheetData::HeldWinner winner);

    const MatchSheetInfo &info() const { return m_info; }
    bool showForm() const { return m_form != nullptr; }
    bool hasSavedPDF() const { return m_hasSavedPDF; }
    bool showCloseWarning() const { return m_closeWarning != nullptr; }
    // The status line under the title; none until a save or the mail flow sets it.
    std::optional<QString> savedMessage() const { return m_savedMessage; }

    // What the page shows now, built afresh from the encounter, the header data and the store.
    MatchSheetData sheetData() const;
    MatchSheetDocument document() const;
    // The PDF's name for the header data's date, else the encounter's.
    QString fileName() const;
    // That date, long and without weekday, in the interface language.
    QString dateText() const;

    // Writes the page into the Actas folder. The file's path, or none when it failed; either way
    // the status line says so and hasSavedPDF follows.
    std::optional<QString> savePDF();
    // Saves, then opens a new message in the mail program with the PDF attached.
    void sendByMail();
    // Asks for a printer and prints the page on it, landscape, fitted to the paper. No file is
    // written and nothing counts as saved.
    void printSheet();
    // Closes when this window saved the PDF; otherwise asks first.
    void closeAction();
    // Opens the header form over the window.
    void openForm();

    MatchSheetInfoForm *form() const { return m_form; }
    QMessageBox *closeWarning() const { return m_closeWarning; }
    MatchSheetPreview *preview() const { return m_preview; }

    // Escape and other rejections ask closeAction().
    void reject() override;

Q_SIGNALS:
    void infoChanged();
    void savedMessageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildBanner();
    void setInfo(const MatchSheetInfo &info);
    void setSavedMessage(const QString &message);
    void openCloseWarning();
    void finish();
    void printOn(QPrinter &printer) const;
    void updatePage();
    void updateBanner();
    void updateStatus();
    // The status line cut in the middle to its width, so long names give way to the buttons.
    void elideStatus();
    void retranslate();
    void restyle();

    // The encounter part of the page (setEncounter) with the window's date; its header data and
    // directory stay empty, sheetData() adds the window's own.
    MatchSheetData m_encounter;
    PlayerStore &m_playerStore;
    std::unique_ptr<SheetDesktop> m_desktop;

    MatchSheetInfo m_info;
    bool m_hasSavedPDF = false;
    std::optional<QString> m_savedMessage;
    bool m_closing = false;
    std::unique_ptr<QPrinter> m_printer;

    QLabel *m_title = nullptr;
    QLabel *m_status = nullptr;
    QString m_statusText;
    QPushButton *m_completeButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QWidget *m_banner = nullptr;
    QLabel *m_bannerIcon = nullptr;
    QLabel *m_bannerText = nullptr;
    QPushButton *m_bannerButton = nullptr;
    MatchSheetPreview *m_preview = nullptr;
    QPointer<MatchSheetInfoForm> m_form;
    QPointer<QMessageBox> m_closeWarning;
};
