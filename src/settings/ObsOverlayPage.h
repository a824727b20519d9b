#pragma once

#include <QWidget>

#include <array>

class ColorWell;
class QComboBox;
class QLabel;
class QPushButton;
class ScoreboardModel;
class SegmentedChoice;
class ShirtSwatch;

// The settings window's "Overlay de OBS" page: the overlay's style, its own colours or two of the
// operator's, and the badges beside each player's name (shield, country flag, shirt colour) with
// each side's flag and shirt. Every control writes the model at once; the overlay sees the change
// at its next poll of the state document.
class ObsOverlayPage final : public QWidget
{
    Q_OBJECT

public:
    ObsOverlayPage(ScoreboardModel &model, int spacing, QWidget *parent = nullptr);

    SegmentedChoice *styleChoice() const { return m_style; }
    SegmentedChoice *colorModeChoice() const { return m_colorMode; }
    QComboBox *countryPicker(bool left) const { return m_sides[left ? 0 : 1].country; }
    QLabel *flagLabel(bool left) const { return m_sides[left ? 0 : 1].flag; }
    QWidget *shieldRow() const { return m_shieldRow; }
    QWidget *flagRow() const { return m_flagRow; }
    QWidget *shirtRow() const { return m_shirtRow; }
    QLabel *nothingNote() const { return m_nothing; }
    QWidget *customColors() const { return m_customColors; }
    QLabel *ownColorsNote() const { return m_ownColors; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // One side's pieces in the badge rows.
    struct Side
    {
        QLabel *shield = nullptr;
        QLabel *shieldText = nullptr;
        QLabel *flag = nullptr;
        QComboBox *country = nullptr;
        ShirtSwatch *shirt = nullptr;
        QLabel *shirtLabel = nullptr;
        ColorWell *shirtWell = nullptr;
    };
    struct Badge
    {
        const char *element;
        const char *symbol;
        QPushButton *toggle;
    };

    QWidget *buildShieldRow();
    QWidget *buildFlagRow();
    QWidget *buildShirtRow();
    void fillCountries(QComboBox *picker);

    void readModel();
    void showShields();
    void restyleToggles();
    void retranslate();

    ScoreboardModel &m_model;
    QLabel *m_title;
    QLabel *m_styleHeading;
    SegmentedChoice *m_style;
    QLabel *m_colorHeading;
    SegmentedChoice *m_colorMode;
    QWidget *m_customColors;
    QLabel *m_backgroundLabel;
    ColorWell *m_background;
    QLabel *m_inkLabel;
    ColorWell *m_ink;
    QLabel *m_ownColors;
    QLabel *m_badgeHeading;
    QWidget *m_badgeRow;
    std::array<Badge, 3> m_badges;
    std::array<Side, 2> m_sides;
    QWidget *m_shieldRow;
    QWidget *m_flagRow;
    QWidget *m_shirtRow;
    QLabel *m_nothing;
};
