#pragma once

#include "settings/FileChooser.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class DropHighlight;
class QLabel;
class QPushButton;
class QDropEvent;

// The drop zone for one image: a rounded tile showing the image (or a hint to drop one), its
// title under it, and the buttons "Elegir…" and, while an image shows, "Quitar". It never touches
// files: it reports a chosen or dropped file and the removal request to its owner, which decides
// and hands the zone the image to show (fading it in or out over 0.2 s once the zone is on
// screen). The widget's accessible name is its title, and each button is named by its text and
// that title ("Elegir… (Equipo local)").
//
// Drops: only local files count. A drag is taken when its first local file passes the owner's
// test (any file by default): anything else shows the no-drop pointer and is refused.
class LogoDropZone final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultZoneHeight = 170;

    explicit LogoDropZone(std::shared_ptr<FileChooser> chooser = {}, QWidget *parent = nullptr);
    ~LogoDropZone() override;

    QString title() const { return m_titleText; }
    void setTitle(const QString &title);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);

    int zoneHeight() const;
    void setZoneHeight(int height);

    // The help texts of the two buttons ("Elegir la imagen del escudo", "Quitar este escudo" by
    // default, in the interface language).
    void setHelpTexts(const QString &choose, const QString &remove);
    void setAcceptsFile(std::function<bool(const QString &path)> accepts);

    bool isTargeted() const;
    QPushButton *chooseButton() const { return m_choose; }
    QPushButton *removeButton() const { return m_remove; }
    QWidget *tile() const { return m_tile; }

    // The local files of a drag or drop, in their order.
    static QStringList localFiles(const QDropEvent *event);

Q_SIGNALS:
    void fileChosen(const QString &path);
    void removeRequested();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showTitle();
    void nameButtons();
    bool takes(const QDropEvent *event) const;
    void retranslate();
    void refresh();

    std::shared_ptr<FileChooser> m_chooser;
    std::function<bool(const QString &)> m_accepts;
    QString m_titleText;
    QImage m_image;
    bool m_customHelp = false;
    QString m_chooseHelp;
    QString m_removeHelp;
    QWidget *m_tile;
    DropHighlight *m_highlight;
    QLabel *m_title;
    QPushButton *m_choose;
    QPushButton *m_remove;
};
