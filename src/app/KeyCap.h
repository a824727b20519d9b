#pragma once

#include <QString>
#include <QWidget>

// A small rounded key label, as the shortcuts window and the home screen draw the keys.
class KeyCap final : public QWidget
{
    Q_OBJECT

public:
    explicit KeyCap(const QString &key, QWidget *parent = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString &key);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont capFont() const;

    QString m_key;
};
