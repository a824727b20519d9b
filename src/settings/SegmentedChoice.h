#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;

// A row of joined segments, one of which (or none) is chosen: the settings windows' choice among
// a few values. Each segment carries a value and a title; the title is also its accessible name.
// The control's own label is not shown: it is the accessible name of the row. A value that no
// segment carries selects none, so a stored value the window does not know stays untouched.
class SegmentedChoice final : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedChoice(QWidget *parent = nullptr);

    QString label() const { return accessibleName(); }
    void setLabel(const QString &label);

    void addSegment(const QString &value, const QString &title);
    void setSegmentTitle(const QString &value, const QString &title);
    QPushButton *segment(const QString &value) const;

    // The chosen value; empty while none is chosen.
    QString value() const { return m_value; }
    // Chooses the segment carrying `value`, or none; activated() is not sent.
    void setValue(const QString &value);

Q_SIGNALS:
    // The user chose another segment (with the mouse, the keyboard or a screen reader).
    void activated(const QString &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void restyle();

    struct Segment
    {
        QString value;
        QPushButton *button;
    };
    QList<Segment> m_segments;
    QString m_value;
};
