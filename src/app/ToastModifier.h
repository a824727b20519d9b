#pragma once

#include "app/OneShotTimer.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QVariantAnimation;

// A short confirmation or error text in a capsule at the bottom centre of a view, which hides
// itself 2.4 seconds after each new text. It lies over the view without taking its clicks.
class ToastModifier final : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds hideDelay {2400};

    // `systemImage` names the symbol before the text ("checkmark.circle.fill", "hand.tap.fill").
    ToastModifier(QWidget *host, const QString &systemImage,
                  std::unique_ptr<OneShotTimer> hideTimer = {});
    ~ToastModifier() override;

    std::optional<QString> message() const { return m_message; }
    // A text shows it (shown verbatim); none hides the capsule at once. The same text again
    // while it is shown changes nothing, not even the time it has left.
    void setMessage(const std::optional<QString> &message);

    // Where the capsule is drawn, in this widget's coordinates; empty while nothing is shown.
    QRect capsuleRect() const;

Q_SIGNALS:
    void messageChanged(const std::optional<QString> &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void scheduleHide();
    QSize capsuleSize(const QString &text) const;
    QRect capsuleRectFor(const QString &text, double progress) const;

    QString m_systemImage;
    std::unique_ptr<OneShotTimer> m_hideTimer;
    std::optional<QString> m_message;
    // The text on screen: it stays while the capsule leaves after the message is gone.
    QString m_shownText;
    double m_progress = 0;
    QVariantAnimation *m_animation;
};
