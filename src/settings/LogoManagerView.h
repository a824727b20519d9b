#pragma once

#include "settings/FileChooser.h"

#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPointer>

#include <memory>
#include <optional>

class LogoDropZone;
class QLabel;
class QPushButton;
class ScoreboardModel;
class ToastModifier;

// The shields window: the home and away teams' shields, dropped or chosen as any image and kept
// as PNG files that the projector, the overlay and the match sheet show. A picked file is read
// off the GUI thread; one that does not load alerts and replaces nothing. "Listo" only closes.
class LogoManagerView final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int windowWidth = 560;

    explicit LogoManagerView(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser = {},
                             QWidget *parent = nullptr);
    ~LogoManagerView() override;

    // The images the zones show, read from the shield files each time the window shows.
    QImage leftLogo() const { return m_leftLogo; }
    QImage rightLogo() const { return m_rightLogo; }
    std::optional<QString> toast() const;
    QMessageBox *alert() const { return m_alert; }
    // Whether a picked shield is still being read and stored off the GUI thread.
    bool isImporting() const { return m_imports > 0; }

    // Reads and stores the shield on a worker thread; the zone, the toast or the alert follow.
    void importShield(const QString &path, bool left);
    void removeShield(bool left);

    LogoDropZone *leftZone() const { return m_leftZone; }
    LogoDropZone *rightZone() const { return m_rightZone; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readFiles();
    void refreshZones();
    void retranslate();

    ScoreboardModel &m_model;
    QImage m_leftLogo;
    QImage m_rightLogo;
    QLabel *m_title;
    QLabel *m_subtitle;
    LogoDropZone *m_leftZone;
    LogoDropZone *m_rightZone;
    QLabel *m_hint;
    QPushButton *m_done;
    ToastModifier *m_toast;
    QPointer<QMessageBox> m_alert;
    int m_imports = 0;
};
