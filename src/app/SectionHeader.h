#pragma once

#include <QLabel>
#include <QString>

// The small title over a group of rows: the (translated) title in upper case, 11 pt semibold with
// a little letter spacing, in the secondary text colour of the palette in use (so it follows a
// change of appearance). The owner hands it the title again when the language changes.
class SectionHeader final : public QLabel
{
    Q_OBJECT

public:
    explicit SectionHeader(const QString &title, QWidget *parent = nullptr);

    // The title as given; the label shows it upper-cased.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

private:
    QString m_title;
};
