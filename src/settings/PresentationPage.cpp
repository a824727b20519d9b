/*
 * Wraps the start screen form in a settings page with a translated title and note; the form
 * receives the model and the file chooser, and this page keeps neither.
 */
#include "settings/PresentationPage.h"

#include "settings/SettingsStyle.h"
#include "settings/StartScreenForm.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PresentationPage::PresentationPage(ScoreboardModel &model, std::shared_ptr<FileChooser> chooser,
                                   int spacing, QWidget *parent)
    : QWidget(parent)
    , m_title(settingsstyle::pageTitle(this))
    , m_note(settingsstyle::note(this, 12))
    , m_form(new StartScreenForm(model, std::move(chooser), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The gap is passed in by the settings window, which takes it from columnSpacing().
    column->setSpacing(spacing);
    column->addWidget(m_title);
    column->addWidget(m_note);
    column->addWidget(m_form);
    retranslate();
}

// Runs once from the constructor, as the labels start without text, and again on each language
// change.
void PresentationPage::retranslate()
{
    m_title->setText(tr("Pantalla de presentación"));
    m_note->setText(tr("Sale en OBS antes del partido, con el botón Pantalla de presentación del "
                       "panel."));
}

void PresentationPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
