// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorapp/importdialog.h"

#include "editorapp/asker.h"
#include "ui/guardedconnect.h"
#include "ui_importdialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>

// Turns a table file or a folder of pictures into an import plan, shows the plan row by row and
// hands its good drafts to whoever listens to importRequested(). start() resets the state and
// opens the dialog; the choose buttons ask the Asker for a path and pass it to planTable() or
// planFolder(), which replace plan_ and redraw through showPlan(). showPlan() also decides whether
// the import button can be pressed, and importGood() emits the drafts with their first number and
// closes the dialog. Planning uses the options that start() stored, so start() has to come first.
ImportDialog::ImportDialog(Asker* asker, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ImportDialog>()), asker_(asker) {
    ui_->setupUi(this);
    QHeaderView* header = ui_->importRows->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->resizeSection(1, 260);
    // A button box takes a button of its own words only from code.
    import_ = ui_->buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("importGood"));
    // Nothing is planned yet; showPlan() enables the button once at least one row is good.
    import_->setEnabled(false);
    QPushButton* cancel = ui_->buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("importCancel"));

    connectGuarded(ui_->chooseTable, &QPushButton::clicked, this, [this] {
        // An empty answer leaves the plan shown before as it is.
        const QString file = asker_->importFile(this);
        if (!file.isEmpty())
            planTable(file);
    });
    connectGuarded(ui_->chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = asker_->folder(this, tr("A folder of pictures"), QString());
        if (!folder.isEmpty())
            planFolder(folder);
    });
    // toggled() also fires when setStartNumber() checks the button from code, so the number opens
    // for editing then too.
    connectGuarded(ui_->fromNumber, &QRadioButton::toggled, this,
                   [this](bool on) { ui_->startNumber->setEnabled(on); });
    connectGuarded(import_, &QPushButton::clicked, this, [this] { importGood(); });
    connectGuarded(ui_->buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::start(const editor::ImportOptions& options, int nextNumber) {
    options_ = options;
    nextNumber_ = nextNumber;
    plan_ = {};
    showPlace();
    ui_->afterLast->setChecked(true);
    // The maximum goes in before the value because a spin box clamps to its range: with an old
    // maximum of 8, setting 12 first would leave 8.
    ui_->startNumber->setMaximum(nextNumber);
    ui_->startNumber->setValue(nextNumber);
    ui_->importSource->clear();
    // With plan_ cleared and no source, this empties the table and the summary and disables the
    // import button.
    showPlan(QString());
    open();
}

void ImportDialog::showPlace() {
    ui_->afterLast->setText(tr("&After the last level (from level %1)").arg(nextNumber_));
}

void ImportDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the layout's own texts back, so the label with the number and the
        // texts built from the plan are written again after it.
        ui_->retranslateUi(this);
        showPlace();
        showPlan(source_);
    }
    QDialog::changeEvent(event);
}

void ImportDialog::planTable(const QString& file) {
    plan_ = editor::planTableImport(file.toStdString(), options_);
    showPlan(QFileInfo(file).fileName());
}

void ImportDialog::planFolder(const QString& folder) {
    plan_ = editor::planFolderImport(folder.toStdString(), options_);
    showPlan(QDir(folder).dirName());
}

// Zero or less means after the last level. A larger number is clamped by the spin box: if the next
// level is 12, asking for 40 gives 12.
void ImportDialog::setStartNumber(int number) {
    if (number <= 0) {
        ui_->afterLast->setChecked(true);
        return;
    }
    ui_->fromNumber->setChecked(true);
    ui_->startNumber->setValue(number);
}

void ImportDialog::showPlan(const QString& source) {
    source_ = source;
    ui_->importSource->setText(source);
    // Dropping to no rows deletes the old items, so the loop appends from row 0.
    ui_->importRows->setRowCount(0);
    int good = 0;
    for (const editor::ImportRow& row : plan_.rows) {
        const int at = ui_->importRows->rowCount();
        ui_->importRows->insertRow(at);
        QStringList problems;
        for (const std::string& problem : row.problems)
            problems << QString::fromStdString(problem);
        auto* from = new QTableWidgetItem(QString::fromStdString(row.source));
        auto* text = new QTableWidgetItem(QString::fromStdString(row.text));
        auto* why = new QTableWidgetItem(problems.isEmpty() ? tr("None: will be imported")
                                                            : problems.join('\n'));
        // A row counts as good when it has no problems. The button goes by this count but
        // importGood() takes goodDrafts(), so both must agree on what is good.
        if (!problems.isEmpty()) {
            for (QTableWidgetItem* item : {from, text, why}) {
                item->setForeground(QColor(0xb0, 0x1c, 0x1c));
                item->setBackground(QColor(0xfd, 0xec, 0xec));
            }
        } else {
            ++good;
        }
        // The table takes ownership of the items here.
        ui_->importRows->setItem(at, 0, from);
        ui_->importRows->setItem(at, 1, text);
        ui_->importRows->setItem(at, 2, why);
    }
    ui_->importRows->resizeRowsToContents();
    QString summary;
    if (!plan_.fileProblems.empty()) {
        QStringList problems;
        for (const std::string& problem : plan_.fileProblems)
            problems << QString::fromStdString(problem);
        //: %1 says why, in whole sentences.
        summary = tr("The file cannot be imported: %1").arg(problems.join(' '));
    } else if (!source.isEmpty()) {
        // Five rows, two of them with problems, give good = 3 and bad = 2, and both sentences are
        // shown.
        const int bad = int(plan_.rows.size()) - good;
        summary = good == 1 ? tr("1 level will be imported.")
                            : tr("%1 levels will be imported.").arg(good);
        if (bad > 0)
            summary += QLatin1Char(' ') +
                       (bad == 1 ? tr("1 row with problems will be left out.")
                                 : tr("%1 rows with problems will be left out.").arg(bad));
    }
    QLabel* shown = ui_->importSummary;
    shown->setText(summary);
    // The layout's style sheet colours a file that cannot be imported; the
    // style reads the property again once polished anew.
    shown->setProperty("fileProblems", !plan_.fileProblems.empty());
    shown->style()->unpolish(shown);
    shown->style()->polish(shown);
    import_->setEnabled(good > 0);
    if (good == 0)
        import_->setText(tr("&Import"));
    else
        import_->setText(good == 1 ? tr("&Import 1 level") : tr("&Import %1 levels").arg(good));
    // The ampersand only marks the shortcut key, so it is kept out of the name a screen reader
    // speaks.
    import_->setAccessibleName(QString(import_->text()).remove('&'));
}

void ImportDialog::importGood() {
    const std::vector<editor::LevelDraft> drafts = plan_.goodDrafts();
    // This method is public and can be called while the button is disabled; without good drafts it
    // neither emits nor closes.
    if (drafts.empty())
        return;
    const int at = ui_->fromNumber->isChecked() ? ui_->startNumber->value() : nextNumber_;
    emit importRequested(at, drafts);
    accept();
}
