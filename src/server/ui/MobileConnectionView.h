#pragma once

#include "server/MobileAddress.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class DarkSportButton;
class OneShotTimer;
class QComboBox;
class QLabel;
class QrCodeTile;
class QVBoxLayout;
class ToastModifier;

// The sheet that connects a phone to a remote page: the QR code of a link that already carries
// the access code, three steps, a choice of this computer's addresses when it has several, the
// code digit by digit, and the link with buttons to copy it and to open it here. When every link
// is one only this computer can open, it says the computer is on no network instead.
//
// It shows and copies only what it is given: the opener builds the links (remoteAddresses) and
// the title, and hands new ones (setLinks) when the remote they lead to changes while it is open.
class MobileConnectionView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 580;

    struct Options
    {
        // The code shown digit by digit; the program's code when empty.
        QString accessCode;
        // The toast's hide timer; a Qt timer when none.
        std::unique_ptr<OneShotTimer> toastTimer;
    };

    MobileConnectionView(const QList<MobileAddress> &direcciones, const QString &title,
                         QWidget *parent = nullptr);
    MobileConnectionView(const QList<MobileAddress> &direcciones, const QString &title,
                         Options options, QWidget *parent = nullptr);
    ~MobileConnectionView() override;

    QList<MobileAddress> direcciones() const { return m_direcciones; }
    QString title() const { return m_title; }
    // Shows other links and title while open: the link, its QR code and the title change at once.
    // The chosen address stays chosen while it is still offered.
    void setLinks(const QList<MobileAddress> &direcciones, const QString &title);
    QString accessCode() const { return m_accessCode; }

    int elegida() const { return m_elegida; }
    // Chooses the link at `index`, as the address picker does.
    void setElegida(int index);
    QString chosenLink() const;
    bool isLocalOnly() const;

    // Puts the chosen link on the clipboard and confirms it with a toast.
    void copyLink();
    // Opens the chosen link in the default browser, when it is a link.
    void openInBrowser();

    QrCodeTile *qrTile() const { return m_qrTile; }
    ToastModifier *toast() const { return m_toast; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    QWidget *buildMainRow(QWidget *parent);
    QWidget *buildLinkBar(QWidget *parent);
    QWidget *buildBottomBar(QWidget *parent);
    void showChosenLink();

    QList<MobileAddress> m_direcciones;
    QString m_title;
    QString m_accessCode;
    int m_elegida = 0;

    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QrCodeTile *m_qrTile = nullptr;
    QComboBox *m_picker = nullptr;
    QLabel *m_linkLabel = nullptr;
    ToastModifier *m_toast = nullptr;
};
