#pragma once

#include "flow/PanelFlow.h"

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

class DropHighlight;
class EditCapsuleButton;
class PanelLabel;
class QActionGroup;
class QMenu;
class ScoreboardPreviews;

// The miniature of one screen, as a plain button: the picture on black in a box 115 high,
// rounded, outlined in the accent colour while its screen is the one on the window. Tab reaches
// it; Space and Return press it.
class PreviewThumbnail final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int boxHeight = 115;

    explicit PreviewThumbnail(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_selected = false;
};

// One card of the preview row: the screen's title and its design choice above its miniature.
// A click anywhere on the card puts its screen on the scoreboard window. Files dropped on it go
// to the flow, which takes them only on the Multimedia card; that card alone lights up while a
// drag hovers over it.
class PreviewCard final : public QWidget
{
    Q_OBJECT

public:
    using Screen = PanelFlow::ScoreboardType;

    PreviewCard(PanelFlow &flow, Screen screen, ScoreboardPreviews &previews,
                QWidget *parent = nullptr);

    Screen screen() const { return m_screen; }
    QString title() const;
    bool isSelected() const;
    PreviewThumbnail *thumbnail() const { return m_thumbnail; }
    EditCapsuleButton *designButton() const { return m_designButton; }
    // The design menu of the General and Partido cards; none on the Multimedia card.
    QMenu *designMenu() const { return m_menu; }
    DropHighlight *dropHighlight() const { return m_highlight; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenu();
    void showDesign();
    void showSelection();
    void showImage();
    void retranslate();

    PanelFlow &m_flow;
    Screen m_screen;
    ScoreboardPreviews &m_previews;
    PanelLabel *m_title;
    EditCapsuleButton *m_designButton;
    PreviewThumbnail *m_thumbnail;
    QMenu *m_menu = nullptr;
    QActionGroup *m_designs = nullptr;
    QAction *m_colorsAction = nullptr;
    DropHighlight *m_highlight;
};
