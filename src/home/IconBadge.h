#pragma once

#include "panel/PanelPalette.h"

#include <QString>
#include <QWidget>

// A white symbol on a rounded square filled with a soft top-to-bottom gradient of a tint: the
// badge of the start cards and of the quick-match set-up's header. Decoration only.
class IconBadge final : public QWidget
{
    Q_OBJECT

public:
    IconBadge(const QString &symbol, PanelColor tint, int side, double cornerRadius, int symbolSize,
              QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    PanelColor tint() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    PanelColor m_tint;
    double m_cornerRadius;
    int m_symbolSize;
};
