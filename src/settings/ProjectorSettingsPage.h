#pragma once

#include "projector/ProjectorTypes.h"
#include "settings/FileChooser.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class ColorWell;
class DesignPreview;
class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ScoreboardModel;
class SegmentedChoice;

// The settings window's "Proyector o tele" page: the match design with a live preview, what it
// shows besides the score, the design's six colours and its background (its own, a colour or a
// picture), and the way back to the design as it comes. Colours and background belong to each
// design; every change is stored at once and the scoreboard window follows it.
class ProjectorSettingsPage final : public QWidget
{
    Q_OBJECT

public:
    ProjectorSettingsPage(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser, int spacing,
                          QWidget *parent = nullptr);

    // Takes the picture as the chosen design's background; alerts when it does not load.
    void importBackground(const QString &path);
    QMessageBox *alert() const { return m_alert; }
    // Whether a picked background is still being read and stored off the GUI thread.
    bool isImportingBackground() const { return m_backgroundImports > 0; }

    DesignPreview *preview() const { return m_preview; }
    SegmentedChoice *designChoice() const { return m_design; }
    SegmentedChoice *backgroundChoice() const { return m_background; }
    QLabel *colorsHeading() const { return m_colorsHeading; }
    QLabel *originalCaption() const { return m_originalCaption; }
    QLabel *imageCaption() const { return m_imageCaption; }
    QPushButton *resetButton() const { return m_reset; }
    ColorWell *colorWell(QString TVThemeCustomization::*field) const;
    QLabel *colorLabel(QString TVThemeCustomization::*field) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Well
    {
        QString TVThemeCustomization::*field;
        QLabel *label;
        ColorWell *well;
    };

    void chooseImage();
    void readModel();
    void retranslate();

    ScoreboardModel &m_model;
    std::shared_ptr<FileChooser> m_chooser;
    QLabel *m_title;
    SegmentedChoice *m_design;
    DesignPreview *m_preview;
    QLabel *m_showHeading;
    QCheckBox *m_showLogos;
    QCheckBox *m_showMatchScore;
    QCheckBox *m_showPartials;
    QLabel *m_colorsHeading;
    std::array<Well, 7> m_wells;
    QLabel *m_backgroundHeading;
    SegmentedChoice *m_background;
    QStackedWidget *m_backgroundDetail;
    QLabel *m_originalCaption;
    QPushButton *m_chooseImage;
    QLabel *m_imageCaption;
    QPushButton *m_reset;
    QPointer<QMessageBox> m_alert;
    int m_backgroundImports = 0;
};
