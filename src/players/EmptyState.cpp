/*
 * Builds the placeholder as one column, held in the middle by a stretch above and a stretch below.
 * addButton counts back from the end of that column, so the lower stretch has to stay its last
 * item. The setters may be called in any order and again later.
 */
#include "players/EmptyState.h"

#include "players/PlayerViewStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EmptyState::EmptyState(int symbolSide, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_symbol(new SymbolLabel(QString(), symbolSide, this))
    , m_title(new QLabel(this))
    , m_text(new ToneLabel(ToneLabel::Tone::Secondary, 13, this))
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(spacing);
    m_layout->addStretch(1);
    m_layout->addWidget(m_symbol, 0, Qt::AlignHCenter);
    m_title->setFont(PlayerViewStyle::font(15, QFont::DemiBold));
    m_layout->addWidget(m_title, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_text, 0, Qt::AlignHCenter);
    // Hidden from the start, so a list that never sets an explanation gets no empty line under its
    // title.
    m_text->hide();
    m_layout->addSpacing(4);
    m_layout->addStretch(1);
}

void EmptyState::setSymbol(const QString &symbol)
{
    m_symbol->setSymbol(symbol);
}

void EmptyState::setTitle(const QString &title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

void EmptyState::setText(const QString &text)
{
    m_text->setText(text);
    m_text->setVisible(!text.isEmpty());
}

void EmptyState::addButton(QPushButton *button)
{
    button->setParent(this);
    // Buttons go after the texts, above the lower stretch.
    m_layout->insertWidget(m_layout->count() - 1, button, 0, Qt::AlignHCenter);
}
