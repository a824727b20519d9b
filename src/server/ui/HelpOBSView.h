#pragma once

#include "app/GlobalShortcutManager.h"
#include "server/ConnectionDiagnosis.h"
#include "server/ConnectionsGuide.h"
#include "server/LocalCommandServer.h"
#include "server/RedLocal.h"
#include "server/ui/MobileConnectionView.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class OneShotTimer;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QScrollArea;
class QVariantAnimation;
class ServerClock;
class StatusRow;
class ToastModifier;
class UserDefaults;

// The window "Conexiones y OBS" (820 × 560): how to connect the streaming software, phones,
// button panels and the global keys to this computer, and a live diagnosis of what they need.
// It changes nothing of the match: it stores the page chosen last, copies addresses, opens the
// phones' QR sheet and opens the overlay page in the browser.
//
// This computer's addresses are read each time the window is shown and each time a QR sheet is
// built, never kept longer, so a network joined or left shows at the next opening.
class HelpOBSView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int windowWidth = 820;
    static constexpr int windowHeight = 560;

    using Section = ConnectionsGuide::Section;
    using KeysStatus = GlobalShortcutManager::Status;

    // What the window reads; every empty member takes the program's own.
    struct Options
    {
        quint16 port = LocalCommandServer::defaultPort;
        // The access code of the phone links; RemoteAccessCode::shared().
        QString accessCode;
        // This computer's addresses; RedLocal::listLocalAddresses.
        std::function<QList<RedLocal::Direccion>()> addresses;
        // The server's port registry; LocalCommandServer::portStatus.
        ConnectionDiagnosis::PortStatusSource portStatus;
        // The global keys and a new attempt to take them; without them the keys read unavailable.
        std::function<KeysStatus()> keysStatus;
        std::function<void()> retryKeys;
        // The diagnosis' ticks and time limits; ServerClock::system().
        ServerClock *clock = nullptr;
        // A hide timer for each toast (the window's and the QR sheet's); Qt timers.
        std::function<std::unique_ptr<OneShotTimer>()> toastTimers;
        // Where the page chosen last is kept; UserDefaults::standard().
        UserDefaults *defaults = nullptr;
    };

    // The program's window, with its global keys.
    explicit HelpOBSView(GlobalShortcutManager &keys, QWidget *parent = nullptr);
    explicit HelpOBSView(Options options, QWidget *parent = nullptr);
    ~HelpOBSView() override;

    Section section() const { return m_section; }
    // Shows the page and stores it as the page to open on next time.
    void setSection(Section section);

    // This computer's first address, as read when the window was last shown.
    std::optional<QString> localIP() const { return m_localIP; }
    QString accessCode() const { return m_accessCode; }
    quint16 port() const { return m_options.port; }

    // Opens the QR sheet of a remote page ("remote_quick.html", "remote_team.html"); nothing
    // without a local address.
    void openRemoteQR(const QString &page);
    std::optional<ConnectionsGuide::RemoteQRTarget> mobileQRTarget() const
    {
        return m_mobileQRTarget;
    }
    MobileConnectionView *qrSheet() const { return m_qrSheet; }

    // Puts the address on the clipboard and confirms it with a toast.
    void copyAddress(const QString &address);
    // Opens the overlay page of the server in the default browser.
    void openOBSPage();

    ToastModifier *toast() const { return m_toast; }
    ConnectionDiagnosis *diagnosis() const { return m_diagnosis; }
    // While the new page fades in.
    bool isSwitchingPage() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildFrame();
    void retranslateFrame();
    void refreshLocalIP();
    // A page chosen in the sidebar fades in; one rebuilt in place (shown again, new language,
    // new key status) appears at once.
    enum class PageChange { Fade, AtOnce };
    void showPage(PageChange change);
    void followDiagnosis();

    QWidget *obsPage(QWidget *parent);
    QWidget *mobilePage(QWidget *parent);
    QWidget *streamDeckPage(QWidget *parent);
    QWidget *keyboardPage(QWidget *parent);
    QWidget *diagnosisPage(QWidget *parent);
    QWidget *addressCard(const QList<std::pair<QString, QString>> &rows, bool recommended,
                         QWidget *parent);
    void showServerLine();
    void showNetworkLine();

    Options m_options;
    QString m_accessCode;
    Section m_section = Section::Obs;
    QList<RedLocal::Direccion> m_addresses;
    std::optional<QString> m_localIP;
    std::optional<ConnectionsGuide::RemoteQRTarget> m_mobileQRTarget;
    QPointer<MobileConnectionView> m_qrSheet;

    QWidget *m_sidebar = nullptr;
    QButtonGroup *m_sidebarButtons = nullptr;
    QScrollArea *m_pageArea = nullptr;
    QHBoxLayout *m_footer = nullptr;
    QAbstractButton *m_doneButton = nullptr;
    ToastModifier *m_toast = nullptr;
    QVariantAnimation *m_fade = nullptr;

    ConnectionDiagnosis *m_diagnosis = nullptr;
    QPointer<StatusRow> m_serverRow;
    QPointer<StatusRow> m_networkRow;
};
