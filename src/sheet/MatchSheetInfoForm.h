#pragma once

#include "players/PlayerProfile.h"
#include "sheet/MatchSheetInfo.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QButtonGroup;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class SectionHeader;

// The header data of a match sheet in one form of seven sections: the match, the home team, both
// teams' staff, the referees, the protest and the mail recipients. There is no save or cancel:
// every user edit changes the record at once and is announced through infoChanged (the window
// stores it), and "Listo" only closes. Filling the fields writes nothing, so opening and closing
// the form leaves an unset date and home team unset.
class MatchSheetInfoForm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize fixedSize {640, 760};

    // `players` feeds the menu of every person row (none when it is empty).
    MatchSheetInfoForm(const MatchSheetInfo &info, const QString &abcTeamName,
                       const QString &xyzTeamName, bool defaultLocalIsABC,
                       const QDateTime &fallbackDate, const QList<PlayerProfile> &players,
                       QWidget *parent = nullptr);
    ~MatchSheetInfoForm() override;

    const MatchSheetInfo &info() const { return m_info; }

Q_SIGNALS:
    // After every user edit, with the whole record.
    void infoChanged(const MatchSheetInfo &info);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct TextRow
    {
        QString MatchSheetInfo::*field;
        const char *label;
        const char *placeholder;
        QLabel *labelWidget = nullptr;
        QLineEdit *edit = nullptr;
    };
    struct PersonRow
    {
        std::function<SheetPerson &(MatchSheetInfo &)> person;
        const char *role;
        QLabel *labelWidget = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *license = nullptr;
        QToolButton *menu = nullptr;
    };
    struct Section
    {
        QWidget *box;
        SectionHeader *header;
        const char *title;
    };

    void buildHeader();
    QWidget *buildSections();
    void buildBottomBar();
    QWidget *makeSection(const char *title, QWidget *content, QLabel *footer = nullptr);
    QWidget *makeTextRow(TextRow &row, QWidget *parent);
    QWidget *makeSeasonRow(QWidget *parent);
    QWidget *makeHomeRow(QWidget *parent);
    QWidget *makeDateRow(QWidget *parent);
    QWidget *makePersonRow(PersonRow &row, QWidget *parent);
    QToolButton *makePlayerMenu(PersonRow &row, QWidget *parent);

    // Applies a user edit to the record and announces it.
    void edit(const std::function<void(MatchSheetInfo &)> &change);
    // Shows the record in every field without announcing anything.
    void fill();
    void retranslate();
    // Colours that follow the appearance: the buttons and the player menu symbol.
    void restyle();
    QString homeOptionText(bool abc) const;
    QString staffTitle(bool abc) const;

    MatchSheetInfo m_info;
    const QString m_abcTeamName;
    const QString m_xyzTeamName;
    const bool m_defaultLocalIsABC;
    const QDateTime m_fallbackDate;
    const QList<PlayerProfile> m_players;

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QList<TextRow> m_textRows;
    QList<PersonRow> m_personRows;
    QList<Section> m_sections;
    QLabel *m_homeLabel = nullptr;
    QButtonGroup *m_homeGroup = nullptr;
    QRadioButton *m_homeABC = nullptr;
    QRadioButton *m_homeXYZ = nullptr;
    QLabel *m_dateLabel = nullptr;
    QDateTimeEdit *m_date = nullptr;
    QList<QMenu *> m_noClubMenus;
    QLabel *m_mailFooter = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_done = nullptr;
};
