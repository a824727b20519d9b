#pragma once

#include "panel/PanelPalette.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>

class HoverFade;
class IconBadge;
class QHBoxLayout;
class QLabel;

// One of the home screen's three large start cards: a tinted badge, a title, a two-line
// subtitle and the key caps of its shortcut. The whole card is the button. Hovering raises its
// edge in the tint, grows the card by a hundredth about its centre and deepens its shadow (eased
// over 0.15 s); the shadow itself is painted by the screen behind the card, which reads
// hoverProgress(), so it may spill past the card's edge.
//
// The widget is larger than the card at rest by growthRoom on every side, so the card can grow
// without being cut or moving its neighbours: the screen lays the cards out with that much
// overlap taken off their margins and spacing. The texts keep their places while it grows (a
// hundredth is under two pixels at the edges; widgets cannot scale their labels).
class StartCard final : public QAbstractButton
{
    Q_OBJECT

public:
    // The card at rest; the widget adds growthRoom on every side.
    static constexpr int minimumCardHeight = 176;
    static constexpr int growthRoom = 4;
    static constexpr double cornerRadius = 12;

    StartCard(const QString &symbol, PanelColor tint, QWidget *parent = nullptr);

    // Texts are given translated; the help goes through the help-tip switch.
    void setTexts(const QString &title, const QString &subtitle, const QStringList &keys,
                  const QString &help);
    QString title() const;
    QString subtitle() const;
    QStringList keys() const { return m_keys; }
    PanelColor tint() const { return m_tint; }

    bool isHovering() const;
    // 0 at rest, 1 fully hovered, in between while the change is animated.
    double hoverProgress() const;

    // The card at rest, and its rounded shape at the current hover progress, in the widget's
    // coordinates.
    QRectF restingRect() const;
    QPainterPath cardShape() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void hoverProgressChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PanelColor m_tint;
    QStringList m_keys;
    IconBadge *m_badge;
    QLabel *m_title;
    QLabel *m_subtitle;
    QHBoxLayout *m_keyRow;
    HoverFade *m_hover;
};
