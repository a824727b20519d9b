#pragma once

#include "settings/FileChooser.h"

#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

class ColorWell;
class CrossFade;
class LogoDropZone;
class QCheckBox;
class QLabel;
class QLineEdit;
class ScoreboardModel;
class SectionHeader;
class SegmentedChoice;

// The presentation screen drawn live from the model, at the size the widget is given (480 × 270
// in the form). It reads the model and the event logo handed to it; it changes nothing. A change
// of style cross-fades over 0.2 s.
class StartScreenPreviewView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize formSize {480, 270};
    static constexpr int fadeMilliseconds = 200;

    explicit StartScreenPreviewView(ScoreboardModel &model, QWidget *parent = nullptr);

    QImage eventLogo() const { return m_eventLogo; }
    void setEventLogo(const QImage &logo);

    // The screen as drawn, for checks and screenshots.
    QImage render(QSize size, qreal pixelRatio = 1.0) const;

    QSize sizeHint() const override { return formSize; }
    bool isFading() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScoreboardModel &m_model;
    QImage m_eventLogo;
    CrossFade *m_fade;
};

// The presentation screen's form: its style, the event's texts, the event logo and whether the
// poster shows it, the accent colour and the team codes, over a live preview. It has no window:
// the settings window's "Presentación" page and the overlay card's editor sheet embed it. Every
// control writes the model at each change (each keystroke); the form keeps only the event logo
// it shows and its alert.
class StartScreenForm final : public QWidget
{
    Q_OBJECT

public:
    explicit StartScreenForm(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser = {},
                             QWidget *parent = nullptr);
    ~StartScreenForm() override;

    // The event logo the zone shows, read from "eventLogo.png" each time the form shows.
    QImage logo() const { return m_logo; }
    QMessageBox *alert() const { return m_alert; }
    // Whether a picked logo is still being read and stored off the GUI thread.
    bool isImporting() const { return m_imports > 0; }

    // Reads and stores the logo on a worker thread; the zone or the alert follow.
    void importEventLogo(const QString &path);
    void removeEventLogo();

    StartScreenPreviewView *preview() const { return m_preview; }
    LogoDropZone *logoZone() const { return m_zone; }
    SegmentedChoice *styleChoice() const { return m_style; }
    ColorWell *accentWell() const { return m_accent; }
    QLineEdit *leftCodeField() const { return m_leftCode; }
    QLineEdit *rightCodeField() const { return m_rightCode; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readModel();
    void readLogo();
    void showLogo();
    void retranslate();

    ScoreboardModel &m_model;
    QImage m_logo;
    SegmentedChoice *m_style;
    StartScreenPreviewView *m_preview;
    SectionHeader *m_textsHeader;
    QLabel *m_titleLabel;
    QLineEdit *m_title;
    QLabel *m_subtitleLabel;
    QLineEdit *m_subtitle;
    QLabel *m_timeLabel;
    QLineEdit *m_time;
    QLabel *m_phaseLabel;
    QLineEdit *m_phase;
    QLabel *m_textsNote;
    SectionHeader *m_logoHeader;
    LogoDropZone *m_zone;
    QCheckBox *m_showLogo;
    QLabel *m_logoNote;
    SectionHeader *m_colorHeader;
    QLabel *m_accentLabel;
    ColorWell *m_accent;
    QLabel *m_codesLabel;
    QLineEdit *m_leftCode;
    QLineEdit *m_rightCode;
    QPointer<QMessageBox> m_alert;
    int m_imports = 0;
};
