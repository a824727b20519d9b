#pragma once

#include "players/PlayerProfile.h"
#include "players/PlayerSheet.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class SectionHeader;
class SegmentedControl;
class SheetButton;

// The sheet in which the operator adds a player or edits one (540 × 560). It edits a working
// copy of the record and hands it back, trimmed, through `onSave`; it never touches the store and
// never closes itself: "Cancelar", Escape and the close button call `onCancel`, and the window
// that opened it closes it.
class PlayerFormView final : public PlayerSheet
{
    Q_OBJECT

public:
    PlayerFormView(bool isNew, const QStringList &clubs, const PlayerProfile &player,
                   std::function<void(const PlayerProfile &)> onSave,
                   std::function<void()> onCancel, QWidget *parent = nullptr);

    // The working copy as it stands.
    const PlayerProfile &player() const { return m_player; }

protected:
    void retranslate() override;

private:
    void refresh();
    void save();

    bool m_isNew;
    QStringList m_clubs;
    std::function<void(const PlayerProfile &)> m_onSave;
    PlayerProfile m_player;

    QLabel *m_title;
    SectionHeader *m_dataHeader;
    SectionHeader *m_categoryHeader;
    QLabel *m_fullNameLabel;
    QLineEdit *m_fullName;
    QLabel *m_displayNameLabel;
    QLineEdit *m_displayName;
    SheetButton *m_suggestion;
    QLabel *m_licenseLabel;
    QLineEdit *m_license;
    QLabel *m_genderLabel;
    SegmentedControl *m_gender;
    QLabel *m_categoryLabel;
    QComboBox *m_category;
    QLabel *m_statusLabel;
    QComboBox *m_status;
    QLabel *m_clubLabel;
    QLineEdit *m_club;
    SheetButton *m_clubMenu;
    SheetButton *m_cancel;
    SheetButton *m_saveButton;
};
