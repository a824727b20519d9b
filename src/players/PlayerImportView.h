#pragma once

#include "players/PlayerCSV.h"
#include "players/PlayerImportRules.h"
#include "players/PlayerSheet.h"
#include "players/PlayerStore.h"

#include <QList>
#include <QString>

#include <functional>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class SheetButton;
class ToneLabel;

// The preview between reading a CSV file and changing the database (980 × 640): how many rows
// were read, how many are new and how many update stored players, the recognised columns, every
// imported player marked "Nuevo" or "Actualiza", and the skipped rows. The operator may give a
// club to the players that have none and keep the stored scoreboard names.
//
// The import button merges into the store and hands the outcome to `onFinish` (the counts, or why
// the database could not be written, in which case the store is as before). The merge and the
// writing run off the GUI thread; meanwhile the sheet's controls are off. The sheet never
// closes itself: "Cancelar", Escape and the close button call `onCancel`.
class PlayerImportView final : public PlayerSheet
{
    Q_OBJECT

public:
    using Outcome = std::variant<PlayerStore::MergeSummary, QString>;

    PlayerImportView(PlayerStore &store, const QString &fileName,
                     const PlayerCSV::ImportResult &result,
                     std::function<void(const Outcome &)> onFinish, std::function<void()> onCancel,
                     QWidget *parent = nullptr);
    ~PlayerImportView() override;

    QString clubForAll() const;
    // Whether the import button was pressed and its merge is still being written.
    bool isImporting() const { return m_importing; }

    // Nothing while an import is being written: the operator waits for its outcome.
    void reject() override;

protected:
    void retranslate() override;

private:
    class PreviewModel;

    // Marks each imported player new or not against the store as it is, and shows the counts.
    void refreshCounts();
    void showCounts();
    void performImport();

    PlayerStore &m_store;
    QString m_fileName;
    PlayerCSV::ImportResult m_result;
    std::function<void(const Outcome &)> m_onFinish;

    PreviewModel *m_model;
    QLabel *m_title;
    QLabel *m_fileLabel;
    QList<QWidget *> m_badges;
    ToneLabel *m_columns;
    QTableView *m_table;
    QWidget *m_clubRow;
    QLabel *m_clubLabel;
    QLineEdit *m_club;
    SheetButton *m_clubMenu;
    QCheckBox *m_keepNames;
    ToneLabel *m_skipped;
    SheetButton *m_cancel;
    SheetButton *m_import;
    bool m_importing = false;
    PlayerImportRules::Counts m_counts;
};
