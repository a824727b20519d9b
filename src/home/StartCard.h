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
// edge in the tint and deepens its shadow (eased over 0.15 s); the shadow itself is painted by
// the screen behind the card, which reads hoverProgress(), so it may spill past the card's edge.
class StartCard final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int minimumCardHeight = 176;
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

    // The card's rounded shape, in its own coordinates, at the current hover progress.
    QPainterPath cardShape() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void hoverProgressChanged();

protected:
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
