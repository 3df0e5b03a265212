// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress section of the grown-ups' page: for one player at a time, the
// levels solved, the answers right on the first try, the words most often
// missed and the minutes played on each of the last 30 days, drawn as bar
// charts and given again as a table, so a screen reader hears every figure;
// a table of the same counts for each kind of level; and the CSV export of
// one player's answers or everyone's.
//
// A database that cannot be read shows a message in place of the figures and
// the section goes on working; nothing it reads is ever shown as markup.
//
// A classroom's server is read on a thread of its own, never on the screen's:
// meanwhile the section says it is waiting, with a Cancel, and the rest of
// the page goes on answering.
#pragma once

#include "progress/reader.h"
#include "ui/progresssection.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QTableWidget;

namespace Ui {
class ProgressView;
} // namespace Ui

namespace progress {
class Store;
class ServerThread;
} // namespace progress

// A player of this seat as the roster names them; the name is plain text.
// A player without a name is shown as game::playerName() calls them, in the
// language of the moment.
struct PlayerEntry {
    int number = 1;
    QString name;
};

// The minutes played on each day, one bar a day, the oldest on the left.
class MinutesChart : public QWidget {
    Q_OBJECT
public:
    explicit MinutesChart(QWidget* parent = nullptr);
    void setDays(std::vector<progress::DayMinutes> days);
    const std::vector<progress::DayMinutes>& days() const { return days_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The name and the description a screen reader reads.
    void describe();

    std::vector<progress::DayMinutes> days_;
};

// The most missed words, one horizontal bar each with its count.
class MissedWordsChart : public QWidget {
    Q_OBJECT
public:
    explicit MissedWordsChart(QWidget* parent = nullptr);
    void setWords(std::vector<progress::MissedWord> words);
    const std::vector<progress::MissedWord>& words() const { return words_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The name and the description a screen reader reads.
    void describe();

    std::vector<progress::MissedWord> words_;
};

class ProgressView : public QWidget {
    Q_OBJECT
public:
    // `store` may be null (no answers database): the section then says the
    // answers cannot be read. It must outlive the view.
    explicit ProgressView(progress::Store* store, QWidget* parent = nullptr);
    ~ProgressView() override;

    // The roster, in the order to offer it. The chosen player stays chosen
    // while they are still in it. Reads their figures.
    void setPlayers(const std::vector<PlayerEntry>& players);
    // Reads the chosen player's figures again (the page calls it when shown).
    void refresh();

    // Asks where to save an export, suggesting a path; empty when the
    // grown-up cancels. A file dialog unless a test puts something else here.
    using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setSaveFileChooser(SaveFileChooser chooser) { chooseSaveFile_ = std::move(chooser); }
    // The last of the 30 days; today's date unless a test fixes it.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    // Asks for the teacher password with `prompt`; nothing when the grown-up
    // cancels. A password dialog unless a test puts something else here.
    using PasswordAsker =
        std::function<std::optional<QString>(QWidget* parent, const QString& prompt)>;
    void setPasswordAsker(PasswordAsker asker) { askPassword_ = std::move(asker); }

    // "Whole class" (offered in a classroom): asks for the teacher password,
    // or on first use has one chosen and typed twice, then shows every seat's
    // players. "This computer only" goes back.
    void openWholeClass();
    void showThisComputerOnly();

    // A reading of the classroom's server is under way: the waiting text and
    // Cancel show, and the controls that would read it again are off.
    bool waiting() const;
    // Drops the reading under way; the view stays as it was before it.
    void cancelWaiting();

    // Export the chosen player's answers, or everyone's.
    void exportChosen();
    void exportEveryone();

    // The shown message (an error, or where an export went); empty when none.
    QString message() const;
    QComboBox* playerChooser() const;
    QTableWidget* table() const;
    // The figures of each kind of level.
    QTableWidget* kindTable() const;
    MinutesChart* minutesChart() const;
    MissedWordsChart* missedChart() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Says so when this seat's login reaches every seat's answers.
    void updateOpenClassroomNotice();
    struct Choice {
        progress::PlayerKey key;
        QString name;  // as the roster gives it, or "Player 2" for another seat's
        QString label; // as the chooser shows it
    };

    // Puts `choices` in the chooser, keeping the chosen player when there.
    void setChoices(std::vector<Choice> choices);
    std::vector<Choice> seatChoices() const;
    std::vector<Choice> classroomChoices(const std::vector<progress::PlayerKey>& keys) const;
    // Every seat's players and the chosen one's figures, from the server.
    void readClassroom();
    void showFigures(const progress::Stats& stats);
    void showKinds(const std::vector<progress::KindFigures>& kinds);
    void clearFigures();
    // A message is kept as what makes its text, so that it can be said again
    // in another language.
    using Text = std::function<QString()>;
    void showMessage(Text text);
    void clearMessage();
    // The texts set here rather than by the form, in the language of the moment.
    void retranslate();
    void updateExportButtons();
    void exportAnswers(bool everyone);
    // Saves `csv` to `path` (shown to the grown-up as `shown`).
    void saveExport(const QString& path, const QByteArray& csv, bool everyone);
    void askTeacherPassword(bool isSet);
    void showClassroomState();
    std::optional<Choice> chosen() const;

    // Runs `read` where the store's server is read: on a thread of its own in
    // a classroom, here otherwise (the local database belongs to this
    // thread). Then `shown` gets its result here; a failure is shown as a
    // message instead. A reading under way gives way to this one. `read`
    // must use nothing of the view's: it may outlive it.
    template <typename T> void onServer(std::function<T()> read, std::function<void(T)> shown);
    void showWaiting(bool on);

    std::unique_ptr<Ui::ProgressView> ui_;
    progress::Store* store_;
    // Every seat's players are shown, read from the classroom's server.
    bool classroom_ = false;
    std::unique_ptr<progress::ServerThread> reading_;
    // Hands the reading's result to this thread; deleted, it drops it.
    QObject* readingResult_ = nullptr;
    std::vector<PlayerEntry> players_;
    std::vector<Choice> choices_;
    // The figures shown; none while they are hidden.
    std::optional<progress::Stats> shown_;
    Text message_;
    SaveFileChooser chooseSaveFile_;
    std::function<QDate()> today_;
    PasswordAsker askPassword_;
};

// The grown-ups' page's Progress tab filled with a ProgressView over `store`
// (which may be null), shown for the roster's players.
class StoreProgressSection : public ProgressSection {
public:
    explicit StoreProgressSection(progress::Store* store) : store_(store) {}
    void build(QWidget* section) override;
    void showPlayers(const std::vector<game::Player>& players) override;
    ProgressView* view() const { return view_; }

private:
    progress::Store* store_;
    ProgressView* view_ = nullptr;
};
