#pragma once

#include <QToolButton>

// The "Editar" capsule of a preview card: a pencil and the word on a small rounded capsule with
// a faint edge. Given a menu it opens it at once (without a menu arrow); otherwise it is a plain
// button. Like the panel's other buttons it takes no keyboard focus.
class EditCapsuleButton final : public QToolButton
{
    Q_OBJECT

public:
    explicit EditCapsuleButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};
