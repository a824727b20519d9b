#pragma once

#include <QDialog>

// Holds the place of a window that is not built yet (the player database, the match sheet, the
// settings…): it names the window and closes. The real window replaces it in the one line that
// registers the sheet.
class StandInSheet final : public QDialog
{
    Q_OBJECT

public:
    StandInSheet(const QString &windowName, QWidget *parent = nullptr);

    QString windowName() const { return windowTitle(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
