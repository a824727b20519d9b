/*
 * Sets the label's font and colour role once, then keeps the title as given beside the upper-cased
 * copy that is shown.
 */
#include "app/SectionHeader.h"

SectionHeader::SectionHeader(const QString &title, QWidget *parent)
    : QLabel(parent)
{
    QFont headerFont = font();
    headerFont.setPixelSize(11);
    headerFont.setWeight(QFont::DemiBold);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(headerFont);
    setForegroundRole(QPalette::PlaceholderText);
    setTitle(title);
}

void SectionHeader::setTitle(const QString &title)
{
    m_title = title;
    setText(title.toUpper());
}
