#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// A row of segments of which exactly one is chosen, on a rounded track; the chosen segment lies
// on a raised plate. Each segment is a button named by its text.
class SegmentedControl final : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    // Replaces the segments' texts (keeps the choice when the count stays).
    void setItems(const QStringList &items);
    QStringList items() const;

    int currentIndex() const { return m_current; }
    // Chooses a segment without emitting activated().
    void setCurrentIndex(int index);

    QPushButton *segment(int index) const { return m_segments.value(index); }

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user chose another segment (with the mouse, the keyboard or a screen reader).
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
    QList<QPushButton *> m_segments;
    int m_current = 0;
};
