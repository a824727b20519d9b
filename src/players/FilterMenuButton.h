#pragma once

#include <QPushButton>
#include <QString>

class QMenu;

// The label of a filter menu: a symbol, the label text and a chevron on a capsule, filled with
// the accent colour while its filter is set ("active"). A click opens its menu without blocking
// (QMenu::popup), so nothing else waits while it is open.
class FilterMenuButton final : public QPushButton
{
    Q_OBJECT

public:
    FilterMenuButton(const QString &symbol, QWidget *parent = nullptr);

    QMenu *menu() const { return m_menu; }

    bool isActive() const { return m_active; }
    void setActive(bool active);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QMenu *m_menu;
    bool m_active = false;
};
