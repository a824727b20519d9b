#pragma once

#include "app/AppAppearance.h"

#include <QAbstractButton>

class QVariantAnimation;

// One choice of the program's appearance: a swatch of the look (light, dark, or both halves for
// the desktop's own) with its symbol, and the title under it. The whole card takes the click.
// A chosen card has a thick border in the accent colour and a semibold title; the change eases
// in over 0.15 s.
class AppearanceCard final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr QSize swatchSize {110, 68};

    explicit AppearanceCard(AppAppearance appearance, QWidget *parent = nullptr);

    AppAppearance appearance() const { return m_appearance; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // Takes the title of the appearance in the interface language.
    void retranslate();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppAppearance m_appearance;
    bool m_selected = false;
    QVariantAnimation *m_emphasis;
};
