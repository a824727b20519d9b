#pragma once

#include "app/AppAppearance.h"

#include <QAbstractButton>

class QVariantAnimation;

// One choice of the program's appearance: a swatch of the look (light, dark, or both halves for
// the desktop's own) with its symbol, and the title under it. The whole card takes the click.
// A chosen card has a thick border in the accent colour and a semibold title; the change eases
// in over 0.15 s. It is a checkable button, checked while chosen, so a screen reader hears which
// one is. Pressing it (a click, Space, Return) checks it and never unchecks it; a screen reader's
// Toggle on the chosen card unchecks it, which the page that holds the cards undoes.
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
    void nextCheckState() override;

private:
    AppAppearance m_appearance;
    bool m_selected = false;
    QVariantAnimation *m_emphasis;
};
