#pragma once

#include "app/AppAppearance.h"
#include "app/AppLanguage.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class AppearanceCard;
class QComboBox;
class QLabel;
class SectionHeader;

// The settings window's "General" page: the look of the program's own windows (light, dark or
// the desktop's), applied at once, and the interface language, stored at once and taken at the
// next start, which the page offers straight away. Both live in the program's settings store.
class GeneralSettingsPage final : public QWidget
{
    Q_OBJECT

public:
    // `relaunch` restarts the program ("Reiniciar ahora").
    GeneralSettingsPage(std::function<void()> relaunch, int spacing, QWidget *parent = nullptr);
    ~GeneralSettingsPage() override;

    // The picker's language: the stored one when the page was made, then each one chosen.
    AppLanguage language() const { return m_language; }
    void chooseLanguage(AppLanguage language);

    QMessageBox *relaunchAlert() const { return m_alert; }
    QComboBox *languagePicker() const { return m_picker; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void chooseAppearance(AppAppearance appearance);
    void showAppearance();
    void showLanguage();
    void retranslate();

    std::function<void()> m_relaunch;
    AppLanguage m_language;
    QLabel *m_title;
    SectionHeader *m_appearanceHeader;
    std::array<AppearanceCard *, 3> m_cards;
    QLabel *m_appearanceNote;
    SectionHeader *m_languageHeader;
    QComboBox *m_picker;
    QLabel *m_languageNote;
    QPointer<QMessageBox> m_alert;
};
