#pragma once

#include <QWidget>

class PercentSlider;
class QComboBox;
class QLabel;
class ScoreboardModel;
class SectionHeader;
class SegmentedChoice;
class Stepper;

// "Publicidad en OBS": how the overlay's advertising box comes up (by hand or by itself during
// the interlude screens, and after how long), its corner during play, its size and the backdrop
// behind the images. Every control writes the model at once; nothing here shows the box.
class OverlayAdsSection final : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayAdsSection(ScoreboardModel &model, QWidget *parent = nullptr);

    SegmentedChoice *modeChoice() const { return m_mode; }
    // Only on show while the mode is "auto"; its stored value stays in every mode.
    Stepper *delayStepper() const { return m_delay; }
    QComboBox *cornerMenu() const { return m_corner; }
    PercentSlider *sizeSlider() const { return m_size; }
    PercentSlider *backdropSlider() const { return m_backdrop; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void readModel();

    ScoreboardModel &m_model;
    SectionHeader *m_header;
    SegmentedChoice *m_mode;
    Stepper *m_delay;
    QLabel *m_cornerLabel;
    QComboBox *m_corner;
    QLabel *m_sizeLabel;
    PercentSlider *m_size;
    QLabel *m_backdropLabel;
    PercentSlider *m_backdrop;
    QLabel *m_note;
};
