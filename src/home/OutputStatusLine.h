#pragma once

#include <QString>
#include <QWidget>

// The line at the foot of an output card: a dot and a short text, both green while the output is
// active and red while it is not.
class OutputStatusLine final : public QWidget
{
    Q_OBJECT

public:
    OutputStatusLine(const QString &text, bool isActive, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    bool isActive() const { return m_isActive; }
    // The text is given translated.
    void setStatus(const QString &text, bool isActive);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_isActive;
};
