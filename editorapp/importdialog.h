// SPDX-License-Identifier: GPL-3.0-or-later
// Importing levels from a table or a folder of pictures. The rows are shown
// with their problems before anything is written; the good ones go in after
// the last level, or from a number the grown-up gives.
#pragma once

#include "editor/import.h"

#include <QDialog>

#include <memory>
#include <vector>

class Asker;
class QPushButton;

namespace Ui {
class ImportDialog;
}

class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(Asker* asker, QWidget* parent);
    ~ImportDialog() override;

    // Opens the dialog, empty, for a folder whose next level is `nextNumber`.
    void start(const editor::ImportOptions& options, int nextNumber);
    // Plans the import of a table file or a folder of pictures and shows it.
    void planTable(const QString& file);
    void planFolder(const QString& folder);
    const editor::ImportPlan& plan() const { return plan_; }
    // Where the levels go: after the last one, or from the number given.
    void setStartNumber(int number);
    void importGood();

signals:
    void importRequested(int at, const std::vector<editor::LevelDraft>& drafts);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPlan(const QString& source);
    void showPlace();

    std::unique_ptr<Ui::ImportDialog> ui_;
    Asker* asker_;
    editor::ImportOptions options_;
    editor::ImportPlan plan_;
    int nextNumber_ = 1;
    // The table's or the folder's name, as the plan shows it.
    QString source_;
    QPushButton* import_;
};
