#pragma once

#include <QPushButton>
#include <QString>

// A button drawn as a link: its text alone, in the accent colour, underlined under the pointer.
class LinkButton final : public QPushButton
{
    Q_OBJECT

public:
    explicit LinkButton(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
