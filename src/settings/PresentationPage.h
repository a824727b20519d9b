#pragma once

#include "settings/FileChooser.h"

#include <QWidget>

#include <memory>

class QLabel;
class ScoreboardModel;
class StartScreenForm;

// The settings window's "Presentación" page: a heading over the presentation screen's form.
class PresentationPage final : public QWidget
{
    Q_OBJECT

public:
    PresentationPage(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser, int spacing,
                     QWidget *parent = nullptr);

    StartScreenForm *form() const { return m_form; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title;
    QLabel *m_note;
    StartScreenForm *m_form;
};
