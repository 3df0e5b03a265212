// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/importdialog.h"

#include "editorapp/asker.h"
#include "editorapp/editorwindow.h"
#include "ui/guardedconnect.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

ImportDialog::ImportDialog(Asker* asker, QWidget* parent) : QDialog(parent), asker_(asker) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("Import levels"));
    setModal(true);
    resize(780, 520);
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(
        tr("A table exported from a spreadsheet (CSV or tab-separated) with a header row: "
           "word, picture, theme for picture levels; sentence, other words for sentence "
           "levels. Or a folder of pictures: apple.png becomes a level for \"apple\"."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* chooseRow = new QHBoxLayout;
    auto* chooseTable = new QPushButton(tr("Choose a &table…"), this);
    chooseTable->setObjectName(QStringLiteral("chooseTable"));
    chooseTable->setAccessibleName(tr("Choose a table"));
    auto* chooseFolder = new QPushButton(tr("Choose a &folder of pictures…"), this);
    chooseFolder->setObjectName(QStringLiteral("chooseFolder"));
    chooseFolder->setAccessibleName(tr("Choose a folder of pictures"));
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("importSource"));
    source_->setTextFormat(Qt::PlainText);
    chooseRow->addWidget(chooseTable);
    chooseRow->addWidget(chooseFolder);
    chooseRow->addWidget(source_, 1);
    layout->addLayout(chooseRow);

    rows_ = new QTableWidget(0, 3, this);
    rows_->setObjectName(QStringLiteral("importRows"));
    rows_->setAccessibleName(tr("Rows to import"));
    rows_->setHorizontalHeaderLabels({tr("Row"), tr("Level"), tr("Problems")});
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setTabKeyNavigation(false);
    rows_->setWordWrap(true);
    rows_->verticalHeader()->hide();
    rows_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    rows_->horizontalHeader()->resizeSection(1, 260);
    rows_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(rows_, 1);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("importSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    auto* where = new QGroupBox(tr("Where the new levels go"), this);
    auto* whereLayout = new QHBoxLayout(where);
    afterLast_ = new QRadioButton(where);
    afterLast_->setObjectName(QStringLiteral("afterLast"));
    afterLast_->setChecked(true);
    fromNumber_ = new QRadioButton(tr("From level &number"), where);
    fromNumber_->setObjectName(QStringLiteral("fromNumber"));
    number_ = new QSpinBox(where);
    number_->setObjectName(QStringLiteral("startNumber"));
    number_->setAccessibleName(tr("First level number"));
    number_->setMinimum(1);
    number_->setEnabled(false);
    whereLayout->addWidget(afterLast_);
    whereLayout->addWidget(fromNumber_);
    whereLayout->addWidget(number_);
    whereLayout->addStretch();
    layout->addWidget(where);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("importGood"));
    import_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("importCancel"));
    layout->addWidget(buttons);

    connectGuarded(chooseTable, &QPushButton::clicked, this, [this] {
        const QString file = asker_->importFile(this);
        if (!file.isEmpty())
            planTable(file);
    });
    connectGuarded(chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = asker_->folder(this, tr("A folder of pictures"), QString());
        if (!folder.isEmpty())
            planFolder(folder);
    });
    connectGuarded(fromNumber_, &QRadioButton::toggled, this,
                   [this](bool on) { number_->setEnabled(on); });
    connectGuarded(import_, &QPushButton::clicked, this, [this] { importGood(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ImportDialog::start(const editor::ImportOptions& options, int nextNumber) {
    options_ = options;
    nextNumber_ = nextNumber;
    plan_ = {};
    afterLast_->setText(tr("&After the last level (from level %1)").arg(nextNumber));
    afterLast_->setChecked(true);
    number_->setMaximum(nextNumber);
    number_->setValue(nextNumber);
    source_->clear();
    showPlan(QString());
    open();
}

void ImportDialog::planTable(const QString& file) {
    plan_ = editor::planTableImport(file.toStdString(), options_);
    showPlan(QFileInfo(file).fileName());
}

void ImportDialog::planFolder(const QString& folder) {
    plan_ = editor::planFolderImport(folder.toStdString(), options_);
    showPlan(QDir(folder).dirName());
}

void ImportDialog::setStartNumber(int number) {
    if (number <= 0) {
        afterLast_->setChecked(true);
        return;
    }
    fromNumber_->setChecked(true);
    number_->setValue(number);
}

void ImportDialog::showPlan(const QString& source) {
    source_->setText(source);
    rows_->setRowCount(0);
    int good = 0;
    for (const editor::ImportRow& row : plan_.rows) {
        const int at = rows_->rowCount();
        rows_->insertRow(at);
        QStringList problems;
        for (const std::string& problem : row.problems)
            problems << QString::fromStdString(problem);
        auto* from = new QTableWidgetItem(QString::fromStdString(row.source));
        auto* text = new QTableWidgetItem(QString::fromStdString(row.text));
        auto* why = new QTableWidgetItem(problems.isEmpty() ? tr("None: will be imported")
                                                            : problems.join('\n'));
        if (!problems.isEmpty()) {
            for (QTableWidgetItem* item : {from, text, why}) {
                item->setForeground(QColor(0xb0, 0x1c, 0x1c));
                item->setBackground(QColor(0xfd, 0xec, 0xec));
            }
        } else {
            ++good;
        }
        rows_->setItem(at, 0, from);
        rows_->setItem(at, 1, text);
        rows_->setItem(at, 2, why);
    }
    rows_->resizeRowsToContents();
    QString summary;
    if (!plan_.fileProblems.empty()) {
        QStringList problems;
        for (const std::string& problem : plan_.fileProblems)
            problems << QString::fromStdString(problem);
        summary = tr("The file cannot be imported: %1").arg(problems.join(' '));
    } else if (!source.isEmpty()) {
        const int bad = int(plan_.rows.size()) - good;
        summary = tr("%1 will be imported.").arg(levelCount(good));
        if (bad > 0)
            summary += QLatin1Char(' ') +
                       (bad == 1 ? tr("1 row with problems will be left out.")
                                 : tr("%1 rows with problems will be left out.").arg(bad));
    }
    summary_->setText(summary);
    summary_->setStyleSheet(plan_.fileProblems.empty() ? QString()
                                                       : QStringLiteral("color: #b01c1c;"));
    import_->setEnabled(good > 0);
    import_->setText(good > 0 ? tr("&Import %1").arg(levelCount(good)) : tr("&Import"));
    import_->setAccessibleName(QString(import_->text()).remove('&'));
}

void ImportDialog::importGood() {
    const std::vector<editor::LevelDraft> drafts = plan_.goodDrafts();
    if (drafts.empty())
        return;
    const int at = fromNumber_->isChecked() ? number_->value() : nextNumber_;
    emit importRequested(at, drafts);
    accept();
}
