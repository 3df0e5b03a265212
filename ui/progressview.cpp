// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progressview.h"

#include "progress/serverthread.h"
#include "progress/store.h"
#include "ui/guardedconnect.h"
#include "ui_progressview.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTopWords = 5;

// Every text of the Progress tab, the charts' included, is translated in the
// view's context.

// The day's name keeps its English form in every language for now.
QString dayName(const QDate& day) {
    return QLocale(QLocale::English).toString(day, QStringLiteral("ddd d MMM"));
}

// One day of the minutes chart's description: "5 minutes today", "5 minutes
// yesterday" or "5 minutes on Mon 14 Dec".
QString minutesWhen(const QString& minutes, const QDate& day, const QDate& today) {
    if (day == today)
        //: %1 is how long a player played, e.g. "5 minutes"
        return QCoreApplication::translate("ProgressView", "%1 today").arg(minutes);
    if (day == today.addDays(-1))
        //: %1 is how long a player played, e.g. "5 minutes"
        return QCoreApplication::translate("ProgressView", "%1 yesterday").arg(minutes);
    //: %1 is how long a player played, e.g. "5 minutes"; %2 is a day, e.g. "Mon 14 Dec"
    return QCoreApplication::translate("ProgressView", "%1 on %2").arg(minutes, dayName(day));
}

// The table's name for one day's row.
QString playedWhen(const QDate& day, const QDate& today) {
    if (day == today)
        //: %1 is today's date, e.g. "Mon 14 Dec"
        return QCoreApplication::translate("ProgressView", "Played today, %1").arg(dayName(day));
    if (day == today.addDays(-1))
        //: %1 is yesterday's date, e.g. "Sun 13 Dec"
        return QCoreApplication::translate("ProgressView", "Played yesterday, %1")
            .arg(dayName(day));
    //: %1 is a day, e.g. "Mon 14 Dec"
    return QCoreApplication::translate("ProgressView", "Played on %1").arg(dayName(day));
}

// Playing time is counted in seconds; a few seconds of play still show as
// play rather than as "0 minutes". The English needs two forms for a count,
// so the code chooses between them.
QString minutesText(double minutes) {
    if (minutes <= 0)
        return QCoreApplication::translate("ProgressView", "0 minutes");
    if (minutes < 0.5)
        return QCoreApplication::translate("ProgressView", "under 1 minute");
    const long whole = std::lround(minutes);
    if (whole == 1)
        return QCoreApplication::translate("ProgressView", "1 minute");
    //: %1 is a number of minutes, more than one
    return QCoreApplication::translate("ProgressView", "%1 minutes").arg(whole);
}

QString timesText(int count) {
    if (count == 1)
        //: How often a word was missed
        return QCoreApplication::translate("ProgressView", "1 time");
    //: How often a word was missed; %1 is more than one
    return QCoreApplication::translate("ProgressView", "%1 times").arg(count);
}

// The kinds as a grown-up knows them, named for what the child does.
QString kindName(progress::LevelType kind) {
    switch (kind) {
    case progress::LevelType::Picture:
        //: A kind of level: finding the picture of a word
        return QCoreApplication::translate("ProgressView", "Pictures");
    case progress::LevelType::Sentence:
        //: A kind of level: putting the missing word into a sentence
        return QCoreApplication::translate("ProgressView", "Sentences");
    case progress::LevelType::Spelling:
        //: A kind of level: spelling a word from letter tiles
        return QCoreApplication::translate("ProgressView", "Spelling");
    case progress::LevelType::Order:
        //: A kind of level: putting the words of a sentence in order
        return QCoreApplication::translate("ProgressView", "Word order");
    case progress::LevelType::Choice:
        //: A kind of level: choosing, of four written words, the one a picture shows
        return QCoreApplication::translate("ProgressView", "Reading");
    }
    return {};
}

QString listSeparator() {
    //: Goes between the items of a list a screen reader reads, e.g. "5 minutes today, 3 minutes
    //: yesterday"
    return QCoreApplication::translate("ProgressView", ", ", "list separator");
}

// The top of the minutes axis: a round figure at or above the longest day.
int axisTop(double longest) {
    const int step = longest <= 60 ? 5 : 30;
    return std::max(step, static_cast<int>(std::ceil(longest / step)) * step);
}

// A chart takes the focus so that a screen reader reads its description; the
// ring shows where the focus is, in the colour the style marks selections in.
void drawFocus(QWidget* widget, QPainter& painter) {
    if (!widget->hasFocus())
        return;
    painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1));
}

// A file name part made of the player's name: letters and digits only, so a
// name can never change the folder the suggestion points at.
QString fileNamePart(const QString& name, int number) {
    QString part;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            part += c;
        else if (!part.isEmpty() && !part.endsWith(QLatin1Char('-')))
            part += QLatin1Char('-');
        if (part.size() >= 40)
            break;
    }
    while (part.endsWith(QLatin1Char('-')))
        part.chop(1);
    return part.isEmpty() ? QStringLiteral("player-%1").arg(number) : part;
}

QString fileDialog(QWidget* parent, const QString& suggested) {
    //: The button that saves the answers as a CSV file, and the title of the window that asks
    //: where
    const QString title = QCoreApplication::translate("ProgressView", "Export CSV");
    //: The file dialog's filter; keep "(*.csv)" as it is
    const QString filter = QCoreApplication::translate("ProgressView", "CSV files (*.csv)");
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

std::optional<QString> passwordDialog(QWidget* parent, const QString& prompt) {
    bool ok = false;
    //: The title of the window that asks for the teacher password
    const QString title = QCoreApplication::translate("ProgressView", "Teacher password");
    const QString password =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return password;
}

} // namespace

MinutesChart::MinutesChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("minuteschart"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setDays({});
}

void MinutesChart::setDays(std::vector<progress::DayMinutes> days) {
    days_ = std::move(days);
    describe();
    update();
}

void MinutesChart::describe() {
    const QString name =
        QCoreApplication::translate("ProgressView", "Minutes played per day, last 30 days");
    setAccessibleName(name);
    QStringList played;
    const QDate today = days_.empty() ? QDate() : days_.back().day;
    for (size_t i = days_.size(); i-- > 0;)
        if (days_[i].minutes > 0)
            played << minutesWhen(minutesText(days_[i].minutes), days_[i].day, today);
    QString description;
    if (played.isEmpty())
        //: %1 is the chart's name
        description = QCoreApplication::translate("ProgressView", "%1: no play.").arg(name);
    else if (played.size() == static_cast<int>(days_.size()))
        //: %1 is the chart's name; %2 lists what it shows
        description = QCoreApplication::translate("ProgressView", "%1: %2.")
                          .arg(name, played.join(listSeparator()));
    else
        //: %1 is the chart's name; %2 lists the days with play
        description =
            QCoreApplication::translate("ProgressView", "%1: %2; no play on the other days.")
                .arg(name, played.join(listSeparator()));
    setAccessibleDescription(description);
}

void MinutesChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
        update();
    }
    QWidget::changeEvent(event);
}

QSize MinutesChart::sizeHint() const {
    return {fontMetrics().height() * 24, fontMetrics().height() * 10};
}

QSize MinutesChart::minimumSizeHint() const {
    return {fontMetrics().height() * 12, fontMetrics().height() * 6};
}

void MinutesChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics metrics = fontMetrics();
    const int pad = metrics.height() / 2;
    double longest = 0;
    for (const progress::DayMinutes& day : days_)
        longest = std::max(longest, day.minutes);
    const int top = axisTop(longest);

    const QString topLabel = QString::number(top);
    const int axisLabelWidth = metrics.horizontalAdvance(topLabel);
    const QRect plot = rect().adjusted(pad + axisLabelWidth + pad, pad + metrics.height() / 2, -pad,
                                       -(pad + metrics.height() + pad / 2));
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    const QColor text = palette().color(QPalette::WindowText);
    QColor grid = text;
    grid.setAlpha(60);
    const QColor bar = palette().color(QPalette::Highlight);

    // The axis labels: 0, half way and the top, with faint lines across.
    for (const int value : {0, top / 2, top}) {
        const int y =
            plot.bottom() -
            static_cast<int>(std::lround(static_cast<double>(value) / top * plot.height()));
        painter.setPen(value == 0 ? text : grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawText(QRect(pad, y - metrics.height() / 2, axisLabelWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }

    const int count = std::max<int>(static_cast<int>(days_.size()), 1);
    const double slot = static_cast<double>(plot.width()) / count;
    const double barWidth = std::max(1.0, slot * 0.7);
    for (int i = 0; i < static_cast<int>(days_.size()); ++i) {
        const double minutes = days_[static_cast<size_t>(i)].minutes;
        if (minutes <= 0)
            continue;
        // At least a sliver, so a few seconds of play still show.
        const double height = std::max(2.0, minutes / top * plot.height());
        const QRectF barRect(plot.left() + i * slot + (slot - barWidth) / 2,
                             plot.bottom() + 1 - height, barWidth, height);
        painter.fillRect(barRect, bar);
    }

    // Day labels under the first bar, the middle one and today's.
    if (!days_.empty()) {
        painter.setPen(text);
        const int labelTop = plot.bottom() + pad / 2;
        const auto labelAt = [&](int index, const QString& label, Qt::Alignment align) {
            const int centre = plot.left() + static_cast<int>((index + 0.5) * slot);
            const int width = metrics.horizontalAdvance(label);
            int left = centre - width / 2;
            if (align == Qt::AlignLeft)
                left = plot.left();
            else if (align == Qt::AlignRight)
                left = plot.right() - width;
            painter.drawText(QRect(left, labelTop, width, metrics.height()), Qt::AlignCenter,
                             label);
            return QRect(left, labelTop, width, metrics.height());
        };
        const int last = static_cast<int>(days_.size()) - 1;
        const QRect first = labelAt(0, dayName(days_.front().day), Qt::AlignLeft);
        //: Under the chart's last bar
        const QString todayLabel = QCoreApplication::translate("ProgressView", "today", "chart");
        const int todayLeft = plot.right() - metrics.horizontalAdvance(todayLabel);
        labelAt(last, todayLabel, Qt::AlignRight);
        const int middle = last / 2;
        const QString middleLabel = dayName(days_[static_cast<size_t>(middle)].day);
        const int middleWidth = metrics.horizontalAdvance(middleLabel);
        const int middleLeft =
            plot.left() + static_cast<int>((middle + 0.5) * slot) - middleWidth / 2;
        if (middleLeft > first.right() + pad && middleLeft + middleWidth + pad < todayLeft)
            labelAt(middle, middleLabel, Qt::AlignHCenter);
    }
    drawFocus(this, painter);
}

MissedWordsChart::MissedWordsChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("missedchart"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setWords({});
}

void MissedWordsChart::setWords(std::vector<progress::MissedWord> words) {
    words_ = std::move(words);
    describe();
    updateGeometry();
    update();
}

void MissedWordsChart::describe() {
    const QString name = QCoreApplication::translate("ProgressView", "Words most often missed");
    setAccessibleName(name);
    QStringList parts;
    for (const progress::MissedWord& word : words_)
        //: %1 is a missed word or sentence; %2 how often, e.g. "3 times"
        parts << QCoreApplication::translate("ProgressView", "%1 %2", "missed word")
                     .arg(word.prompt, timesText(word.misses));
    if (parts.isEmpty())
        //: %1 is the chart's name
        setAccessibleDescription(
            QCoreApplication::translate("ProgressView", "%1: none yet.").arg(name));
    else
        setAccessibleDescription(QCoreApplication::translate("ProgressView", "%1: %2.")
                                     .arg(name, parts.join(listSeparator())));
}

void MissedWordsChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        describe();
        update();
    }
    QWidget::changeEvent(event);
}

QSize MissedWordsChart::sizeHint() const {
    const int rows = std::max<int>(static_cast<int>(words_.size()), 1);
    const int rowHeight = fontMetrics().height() * 3 / 2;
    return {fontMetrics().height() * 24, rows * rowHeight + fontMetrics().height()};
}

QSize MissedWordsChart::minimumSizeHint() const {
    return {fontMetrics().height() * 12, sizeHint().height()};
}

void MissedWordsChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int pad = metrics.height() / 2;
    const QRect area = rect().adjusted(pad, pad, -pad, -pad);
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    if (words_.empty()) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("ProgressView", "No word missed yet."));
        drawFocus(this, painter);
        return;
    }
    int most = 1;
    int countWidth = 0;
    int wordWidth = 0;
    for (const progress::MissedWord& word : words_) {
        most = std::max(most, word.misses);
        countWidth = std::max(countWidth, metrics.horizontalAdvance(QString::number(word.misses)));
        wordWidth = std::max(wordWidth, metrics.horizontalAdvance(word.prompt));
    }
    // A long sentence gets at most two fifths of the width, shortened with "…".
    wordWidth = std::min(wordWidth, area.width() * 2 / 5);
    const int barLeft = area.left() + wordWidth + pad;
    const int barSpace = area.right() - barLeft - pad - countWidth;
    const int rowHeight = metrics.height() * 3 / 2;
    const int barHeight = metrics.height();
    for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
        const progress::MissedWord& word = words_[static_cast<size_t>(i)];
        const int y = area.top() + i * rowHeight;
        painter.setPen(text);
        painter.drawText(QRect(area.left(), y, wordWidth, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(word.prompt, Qt::ElideRight, wordWidth));
        const int length =
            barSpace <= 0 ? 0
                          : std::max(2, static_cast<int>(std::lround(
                                            static_cast<double>(word.misses) / most * barSpace)));
        painter.fillRect(QRect(barLeft, y + (rowHeight - barHeight) / 2, length, barHeight),
                         palette().color(QPalette::Highlight));
        painter.drawText(QRect(barLeft + length + pad, y, countWidth + pad, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(word.misses));
    }
    drawFocus(this, painter);
}

ProgressView::ProgressView(progress::Store* store, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ProgressView>()), store_(store),
      chooseSaveFile_(fileDialog), today_([] { return QDate::currentDate(); }),
      askPassword_(passwordDialog) {
    // The form keeps the player chooser wide enough for a usual name (a name
    // of hundreds of characters must not push the page off the screen), Tab
    // out of the table (the arrows move inside it) and Enter on the focused
    // button; what it cannot say follows.
    ui_->setupUi(this);
    ui_->figuresgap->changeSize(0, fontMetrics().height() / 2, QSizePolicy::Minimum,
                                QSizePolicy::Fixed);
    // The values stay whole; a long sentence in the first column is cut
    // short on screen (a screen reader still reads it all).
    QHeaderView* header = ui_->progresstable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The kinds' table shows its five rows whole: it is as tall as they are.
    QHeaderView* kindHeader = ui_->kindtable->horizontalHeader();
    kindHeader->setSectionResizeMode(QHeaderView::ResizeToContents);
    kindHeader->setSectionResizeMode(0, QHeaderView::Stretch);
    ui_->kindtable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Only a classroom's server knows the other seats' players.
    ui_->wholeclass->setVisible(store_ != nullptr && store_->classroom());
    // Shown once the sender has found that this seat's login reaches every
    // seat's answers; the page is built once, perhaps before that is known.
    ui_->openclassroom->setText(tr(progress::kOpenClassroomNotice));
    updateOpenClassroomNotice();

    connectGuarded(ui_->progressplayer, &QComboBox::currentIndexChanged, this,
                   [this] { refresh(); });
    connectGuarded(ui_->exportcsv, &QPushButton::clicked, this, [this] { exportChosen(); });
    connectGuarded(ui_->exportall, &QPushButton::clicked, this, [this] { exportEveryone(); });
    connectGuarded(ui_->wholeclass, &QPushButton::clicked, this, [this] {
        if (classroom_)
            showThisComputerOnly();
        else
            openWholeClass();
    });
    connectGuarded(ui_->progresscancel, &QPushButton::clicked, this, [this] { cancelWaiting(); });
    showClassroomState();

    refresh();
}

ProgressView::~ProgressView() {
    // A reading under way is dropped; its thread never reaches the view.
    if (reading_)
        reading_->stop(std::chrono::milliseconds(0));
}

QComboBox* ProgressView::playerChooser() const {
    return ui_->progressplayer;
}

QTableWidget* ProgressView::table() const {
    return ui_->progresstable;
}

QTableWidget* ProgressView::kindTable() const {
    return ui_->kindtable;
}

MinutesChart* ProgressView::minutesChart() const {
    return ui_->minuteschart;
}

MissedWordsChart* ProgressView::missedChart() const {
    return ui_->missedchart;
}

template <typename T>
void ProgressView::onServer(std::function<T()> read, std::function<void(T)> shown) {
    if (reading_)
        cancelWaiting();
    const auto failed = [this](const std::string& error) {
        showMessage([what = QString::fromStdString(error)] {
            //: %1 says what went wrong
            return tr("The classroom's answers could not be read: %1").arg(what);
        });
    };
    if (!store_->classroom()) {
        std::optional<T> value;
        try {
            value = read();
        } catch (const rt::Exception& error) {
            failed(error.message());
            return;
        }
        shown(std::move(*value));
        return;
    }

    struct Outcome {
        std::optional<T> value;
        std::string error;
    };
    auto promise = std::make_shared<QPromise<Outcome>>();
    auto* result = new QFutureWatcher<Outcome>(this);
    readingResult_ = result;
    connectGuarded(result, &QFutureWatcherBase::finished, this,
                   [this, result, shown = std::move(shown), failed] {
                       const Outcome outcome = result->result();
                       result->deleteLater();
                       readingResult_ = nullptr;
                       // The thread has handed its result over and ends now.
                       reading_.reset();
                       showWaiting(false);
                       if (outcome.value)
                           shown(*outcome.value);
                       else
                           failed(outcome.error);
                   });
    result->setFuture(promise->future());
    promise->start();
    reading_ = std::make_unique<progress::ServerThread>([promise, read = std::move(read)] {
        Outcome outcome;
        try {
            outcome.value = read();
        } catch (const rt::Exception& error) {
            outcome.error = error.message();
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    showWaiting(true);
}

bool ProgressView::waiting() const {
    return reading_ != nullptr;
}

void ProgressView::cancelWaiting() {
    if (!reading_)
        return;
    delete readingResult_;
    readingResult_ = nullptr;
    // A query waiting on the server is cut; a connection still being made is
    // left to end alone.
    reading_->stop(std::chrono::milliseconds(0));
    reading_.reset();
    showWaiting(false);
    showMessage([] { return tr("Cancelled: the classroom's server has not answered."); });
}

void ProgressView::showWaiting(bool on) {
    const bool cancelHadFocus = ui_->progresscancel->hasFocus();
    ui_->progresswaiting->setVisible(on);
    ui_->progressplayer->setEnabled(!on);
    ui_->wholeclass->setEnabled(!on);
    updateExportButtons();
    if (on) {
        clearMessage();
        if (isAncestorOf(QApplication::focusWidget()))
            ui_->progresscancel->setFocus();
    } else if (cancelHadFocus) {
        ui_->progressplayer->setFocus();
    }
}

void ProgressView::updateExportButtons() {
    const bool readable = store_ != nullptr && !waiting();
    ui_->exportcsv->setEnabled(readable && chosen().has_value());
    ui_->exportall->setEnabled(readable);
}

void ProgressView::setPlayers(const std::vector<PlayerEntry>& players) {
    players_ = players;
    // In a classroom this seat's players take their new names too.
    if (classroom_) {
        readClassroom();
        return;
    }
    setChoices(seatChoices());
    refresh();
}

void ProgressView::showThisComputerOnly() {
    if (reading_)
        cancelWaiting();
    classroom_ = false;
    showClassroomState();
    setChoices(seatChoices());
    refresh();
}

void ProgressView::readClassroom() {
    struct Classroom {
        std::vector<progress::PlayerKey> players;
        std::optional<progress::Stats> stats; // of the chosen player
    };
    progress::Store* store = store_;
    const std::optional<Choice> before = chosen();
    const std::optional<progress::PlayerKey> keep =
        before ? std::optional(before->key) : std::nullopt;
    const QDate today = today_();
    onServer<Classroom>(
        [store, keep, today] {
            const std::unique_ptr<progress::ServerReader> server = store->openServerReader();
            Classroom found;
            found.players = server->reader().players();
            if (found.players.empty())
                return found;
            auto chosen = std::find(found.players.begin(), found.players.end(), keep);
            if (!keep || chosen == found.players.end())
                chosen = found.players.begin();
            found.stats = server->reader().stats(*chosen, today, kTopWords);
            return found;
        },
        [this](const Classroom& found) {
            classroom_ = true;
            showClassroomState();
            setChoices(classroomChoices(found.players));
            updateExportButtons();
            if (found.stats) {
                showFigures(*found.stats);
            } else {
                clearFigures();
                showMessage([] { return tr("There is no player to show yet."); });
            }
        });
}

void ProgressView::showClassroomState() {
    //: Button: back from every classroom computer's players to this computer's
    const QString back = tr("This computer only");
    //: Button: shows the players of every computer in the classroom
    const QString all = tr("Whole class");
    const QString caption = classroom_ ? back : all;
    ui_->wholeclass->setText(caption);
    ui_->wholeclass->setAccessibleName(caption);
    ui_->wholeclass->setAccessibleDescription(
        classroom_ ? tr("Shows only this computer's players again")
                   : tr("Shows the players of every computer in the classroom; asks "
                        "for the teacher password"));
}

void ProgressView::openWholeClass() {
    if (store_ == nullptr)
        return;
    // In a classroom the store reads the password on the server, through a
    // connection of the calling thread and its settings alone.
    progress::Store* store = store_;
    onServer<bool>([store] { return store->hasTeacherPassword(); },
                   [this](bool isSet) { askTeacherPassword(isSet); });
}

void ProgressView::askTeacherPassword(bool isSet) {
    progress::Store* store = store_;
    if (!isSet) {
        const std::optional<QString> first =
            askPassword_(this, tr("No teacher password is set yet. Choose one:"));
        if (!first)
            return;
        if (first->isEmpty()) {
            showMessage([] { return tr("The teacher password cannot be empty."); });
            return;
        }
        const std::optional<QString> again =
            askPassword_(this, tr("Type the same teacher password again:"));
        if (!again)
            return;
        if (*again != *first) {
            showMessage([] {
                return tr("The two passwords were not the same. No teacher password has been set.");
            });
            return;
        }
        onServer<bool>(
            [store, password = *first] { return store->setTeacherPassword(password); },
            [this](bool set) {
                // False when a teacher on another seat set one
                // meanwhile: theirs holds.
                if (!set) {
                    showMessage([] {
                        return tr("The teacher password could not be set: another computer has "
                                  "just set one. Please use that one.");
                    });
                    return;
                }
                readClassroom();
            });
        return;
    }
    const std::optional<QString> password = askPassword_(this, tr("Teacher password:"));
    if (!password)
        return;
    onServer<bool>([store, password = *password] { return store->checkTeacherPassword(password); },
                   [this](bool right) {
                       if (!right) {
                           showMessage([] { return tr("That is not the teacher password."); });
                           return;
                       }
                       readClassroom();
                   });
}

std::vector<ProgressView::Choice> ProgressView::seatChoices() const {
    const QString seat = store_ != nullptr ? store_->seat() : QString();
    std::vector<Choice> choices;
    choices.reserve(players_.size());
    for (const PlayerEntry& entry : players_) {
        const QString name = game::playerName(entry.number, entry.name.toStdString());
        choices.push_back({{seat, entry.number}, name, name});
    }
    return choices;
}

std::vector<ProgressView::Choice>
ProgressView::classroomChoices(const std::vector<progress::PlayerKey>& keys) const {
    std::vector<Choice> choices;
    choices.reserve(keys.size());
    for (const progress::PlayerKey& key : keys) {
        // Another seat's player is known by number alone.
        QString label = game::playerName(key.player, {});
        if (store_ != nullptr && key.seat == store_->seat())
            for (const PlayerEntry& entry : players_)
                if (entry.number == key.player)
                    label = game::playerName(entry.number, entry.name.toStdString());
        //: A player of the classroom: %1 is their name, %2 their computer
        choices.push_back({key, label, tr("%1 (%2)").arg(label, key.shownSeat())});
    }
    return choices;
}

void ProgressView::setChoices(std::vector<Choice> choices) {
    const std::optional<Choice> before = chosen();
    choices_ = std::move(choices);
    const QSignalBlocker blocker(ui_->progressplayer);
    ui_->progressplayer->clear();
    int keep = 0;
    for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
        ui_->progressplayer->addItem(choices_[static_cast<size_t>(i)].label);
        if (before && choices_[static_cast<size_t>(i)].key == before->key)
            keep = i;
    }
    ui_->progressplayer->setCurrentIndex(choices_.empty() ? -1 : keep);
}

std::optional<ProgressView::Choice> ProgressView::chosen() const {
    const int index = ui_->progressplayer->currentIndex();
    if (index < 0 || index >= static_cast<int>(choices_.size()))
        return std::nullopt;
    return choices_[static_cast<size_t>(index)];
}

QString ProgressView::message() const {
    return ui_->progressmessage->isHidden() ? QString() : ui_->progressmessage->text();
}

void ProgressView::showMessage(Text text) {
    message_ = std::move(text);
    const QString shown = message_ ? message_() : QString();
    ui_->progressmessage->setText(shown);
    ui_->progressmessage->setAccessibleName(shown);
    ui_->progressmessage->setVisible(!shown.isEmpty());
}

void ProgressView::clearMessage() {
    showMessage(nullptr);
}

void ProgressView::updateOpenClassroomNotice() {
    ui_->openclassroom->setVisible(store_ != nullptr && store_->classroomOpenToEverySeat());
}

void ProgressView::showEvent(QShowEvent* event) {
    updateOpenClassroomNotice();
    QWidget::showEvent(event);
}

void ProgressView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ProgressView::retranslate() {
    ui_->retranslateUi(this);
    ui_->openclassroom->setText(tr(progress::kOpenClassroomNotice));
    showClassroomState();
    // The same players, under names in the new language; nothing is read again.
    if (classroom_) {
        std::vector<progress::PlayerKey> keys;
        keys.reserve(choices_.size());
        for (const Choice& choice : choices_)
            keys.push_back(choice.key);
        setChoices(classroomChoices(keys));
    } else {
        setChoices(seatChoices());
    }
    if (shown_) {
        const progress::Stats stats = *shown_;
        showFigures(stats);
    }
    if (message_) {
        const QString shown = message_();
        ui_->progressmessage->setText(shown);
        ui_->progressmessage->setAccessibleName(shown);
    }
}

void ProgressView::refresh() {
    updateOpenClassroomNotice();
    const std::optional<Choice> choice = chosen();
    if (reading_)
        cancelWaiting();
    updateExportButtons();
    if (store_ == nullptr) {
        clearFigures();
        showMessage(
            [] { return tr("The answers could not be read: there is no answers database."); });
        return;
    }
    clearMessage();
    if (!choice) {
        clearFigures();
        showMessage([] { return tr("There is no player to show yet."); });
        return;
    }
    if (classroom_) {
        // The figures of the player chosen before stay hidden meanwhile.
        clearFigures();
        progress::Store* store = store_;
        const QDate today = today_();
        onServer<progress::Stats>(
            [store, key = choice->key, today] {
                return store->openServerReader()->reader().stats(key, today, kTopWords);
            },
            [this](const progress::Stats& stats) { showFigures(stats); });
        return;
    }
    try {
        showFigures(store_->stats(choice->key.player, today_(), kTopWords));
    } catch (const rt::Exception& error) {
        clearFigures();
        showMessage([what = QString::fromStdString(error.message())] {
            //: %1 says what went wrong
            return tr("The answers could not be read: %1").arg(what);
        });
    }
}

void ProgressView::clearFigures() {
    shown_.reset();
    ui_->progressfigures->hide();
    ui_->levelssolved->clear();
    ui_->rightfirsttry->clear();
    ui_->minuteschart->setDays({});
    ui_->missedchart->setWords({});
    ui_->progresstable->setRowCount(0);
    ui_->kindtable->setRowCount(0);
}

void ProgressView::showFigures(const progress::Stats& stats) {
    shown_ = stats;
    const QString solved = QString::number(stats.levelsSolved);
    //: Answers right on the first try (%1) out of all first answers (%2)
    const QString firstTry = tr("%1 of %2").arg(stats.rightFirstTry).arg(stats.firstTries);
    //: %1 is a number
    ui_->levelssolved->setText(tr("Levels solved: %1").arg(solved));
    //: %1 is e.g. "3 of 4"
    ui_->rightfirsttry->setText(tr("Answers right on the first try: %1").arg(firstTry));
    ui_->minuteschart->setDays(stats.minutesPerDay);
    ui_->missedchart->setWords(stats.mostMissed);

    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(tr("Levels solved"), solved);
    rows.emplace_back(tr("Answers right on the first try"), firstTry);
    if (stats.mostMissed.empty()) {
        //: No word has been missed so far
        const QString none = tr("none yet");
        rows.emplace_back(tr("Words most often missed"), none);
    }
    for (const progress::MissedWord& word : stats.mostMissed)
        //: %1 is a word or sentence the player missed
        rows.emplace_back(tr("Missed: %1").arg(word.prompt), timesText(word.misses));
    // The newest day first: that is what a grown-up asks about most.
    const QDate today = stats.minutesPerDay.empty() ? QDate() : stats.minutesPerDay.back().day;
    for (size_t i = stats.minutesPerDay.size(); i-- > 0;) {
        const progress::DayMinutes& day = stats.minutesPerDay[i];
        rows.emplace_back(playedWhen(day.day, today), minutesText(day.minutes));
    }
    ui_->progresstable->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        ui_->progresstable->setItem(i, 0, new QTableWidgetItem(rows[static_cast<size_t>(i)].first));
        ui_->progresstable->setItem(i, 1,
                                    new QTableWidgetItem(rows[static_cast<size_t>(i)].second));
    }
    showKinds(stats.byKind);
    ui_->progressfigures->show();
}

void ProgressView::showKinds(const std::vector<progress::KindFigures>& kinds) {
    QTableWidget* table = ui_->kindtable;
    table->setRowCount(static_cast<int>(kinds.size()));
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        const progress::KindFigures& kind = kinds[static_cast<size_t>(i)];
        const QString cells[] = {
            kindName(kind.kind), QString::number(kind.levelsSolved),
            //: Answers right on the first try (%1) out of all first answers (%2)
            tr("%1 of %2").arg(kind.rightFirstTry).arg(kind.firstTries),
            QString::number(kind.answers)};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            table->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    // Every row in view, without a scroll bar.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          table->verticalHeader()->length() + 2 * table->frameWidth());
    // A classroom's server not yet set up for the kinds keeps none.
    table->setVisible(!kinds.empty());
    ui_->kindunavailable->setVisible(kinds.empty());
}

void ProgressView::exportChosen() {
    exportAnswers(false);
}

void ProgressView::exportEveryone() {
    exportAnswers(true);
}

void ProgressView::exportAnswers(bool everyone) {
    const std::optional<Choice> choice = chosen();
    if (store_ == nullptr || (!everyone && !choice))
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString who =
        everyone ? QStringLiteral("all") : fileNamePart(choice->name, choice->key.player);
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("quillory-answers-%1-%2.csv").arg(who, today_().toString(Qt::ISODate)));
    const QString path = chooseSaveFile_(this, suggested);
    if (path.isEmpty())
        return;
    std::optional<progress::PlayerKey> key;
    if (!everyone)
        key = choice->key;

    if (classroom_) {
        progress::Store* store = store_;
        onServer<QByteArray>(
            [store, key] {
                QByteArray csv;
                QBuffer out(&csv);
                out.open(QIODevice::WriteOnly);
                store->openServerReader()->reader().exportCsv(out, key);
                return csv;
            },
            [this, path, everyone](const QByteArray& csv) { saveExport(path, csv, everyone); });
        return;
    }
    QByteArray csv;
    QBuffer out(&csv);
    out.open(QIODevice::WriteOnly);
    try {
        store_->exportCsv(out, key ? std::optional<int>(key->player) : std::nullopt);
    } catch (const progress::DatabaseError& error) {
        showMessage([what = QString::fromStdString(error.message())] {
            return tr("The answers could not be read: %1").arg(what);
        });
        return;
    } catch (const rt::Exception& error) {
        showMessage([what = QString::fromStdString(error.message())] { return what; });
        return;
    }
    saveExport(path, csv, everyone);
}

void ProgressView::saveExport(const QString& path, const QByteArray& csv, bool everyone) {
    const QString shown = QDir::toNativeSeparators(path);
    // Written beside the chosen file and renamed over it at the end, so a
    // failed export never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        showMessage([shown, error = file.errorString()] {
            //: %1 is the file's path; %2 says what went wrong
            return tr("The CSV file could not be written to %1: %2.").arg(shown, error);
        });
        return;
    }
    if (everyone)
        //: %1 is the file's path
        showMessage([shown] { return tr("Every player's answers were saved to %1.").arg(shown); });
    else
        //: %1 is the file's path
        showMessage([shown] { return tr("The answers were saved to %1.").arg(shown); });
}

void StoreProgressSection::build(QWidget* section) {
    view_ = new ProgressView(store_, section);
    section->layout()->addWidget(view_);
}

void StoreProgressSection::showPlayers(const std::vector<game::Player>& players) {
    if (view_ == nullptr)
        return;
    std::vector<PlayerEntry> entries;
    entries.reserve(players.size());
    for (const game::Player& player : players)
        entries.push_back({player.number, QString::fromStdString(player.name)});
    view_->setPlayers(entries);
}
