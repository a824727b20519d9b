/*
 * Shows a heading over a note, both created without text and filled by retranslate, which runs
 * once in the constructor and again at each language change, so the texts follow the language
 * while the panel is open.
 */
#include "panel/DesignRowStandIn.h"

#include "app/SectionHeader.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"

#include <QEvent>
#include <QVBoxLayout>

DesignRowStandIn::DesignRowStandIn(QWidget *parent)
    : QWidget(parent)
    , m_header(new SectionHeader(QString(), this))
    , m_note(new PanelLabel(PanelPalette::tertiaryText, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_note->setFont(panelFont(12, QFont::Normal));
    column->addWidget(m_header);
    column->addWidget(m_note);
    retranslate();
}

void DesignRowStandIn::retranslate()
{
    m_header->setTitle(tr("Pantallas y diseño"));
    m_note->setText(tr("La vista previa del marcador y los diseños se eligen aquí en una próxima "
                       "versión."));
}

void DesignRowStandIn::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class gets the event in either case, so its own handling still runs.
    QWidget::changeEvent(event);
}
