// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor in every language: every page, dialog and question a
// teacher meets shown in a pseudo-language that wraps each translated text
// in [[ ]], so that a text which bypasses translation shows bare; every
// shipped language laid out with no text wider than its control; and a
// change of language reaching the window already open.
#include "editor_fixture.h"

#include "game/languages.h"
#include "support/fixture_texts.h"
#include "support/tone.h"
#include "ui/guardedconnect.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

using Look = std::function<void(QWidget*)>;

// The levels' own words and sentences, the files' and the folder's names,
// the table's cells, the library's words: what the editor shows as it was
// written or named.
const QStringList kContent = [] {
    QStringList content{"The cat",    "on the mat.",
                        "sits",       "runs",
                        "eats",       "jumps",
                        "sleeps",     "sings",
                        "reads",      "swims",
                        "cat",        "dog",
                        "sun",        "The dog runs fast",
                        "in",         "under",
                        "at",         "by",
                        "up",         "of",
                        "to",         "A bird flies",
                        "sound.wav",  "notes.wav",
                        "table.csv",  "broken.csv",
                        "xylophonez", "word",
                        "picture",    "sentence",
                        "other words"};
    for (int k = 1; k <= 15; ++k)
        content << QStringLiteral("image%1.png").arg(k);
    return content;
}();

// What `shown` holds of the editor's content: the levels' and the table's,
// and the words of the library's pictures it lists. Longest first, so that
// a word within a sentence does not break the sentence up.
QStringList contentOf(const QWidget* shown) {
    QStringList content = kContent;
    for (const char* name : {"libraryResults", "pictureResults"})
        for (const auto* results : shown->findChildren<QListWidget*>(QString::fromLatin1(name)))
            for (int row = 0; row < results->count(); ++row)
                content << results->item(row)->text();
    std::sort(content.begin(), content.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return content;
}

// Shows the asker's questions and notes in the message boxes the program
// shows, and lets `look` see each box before it is answered as scripted.
class BoxAsker : public ScriptedAsker {
public:
    Look look;
    // What the grown-up reads in a file dialog's title.
    QStringList titles;

    bool confirm(QWidget* parent, const QString& text, const QString& details,
                 const QString& yes) override {
        const bool answer = ScriptedAsker::confirm(parent, text, details, yes);
        answerNextBox(answer);
        DialogAsker().confirm(parent, text, details, yes);
        return answer;
    }
    void tell(QWidget* parent, const QString& text) override {
        ScriptedAsker::tell(parent, text);
        answerNextBox(true);
        DialogAsker().tell(parent, text);
    }
    QString folder(QWidget* parent, const QString& title, const QString& start) override {
        titles << title;
        return ScriptedAsker::folder(parent, title, start);
    }

private:
    // Waits for the box to come up in its own loop, then looks and answers.
    void answerNextBox(bool yes) {
        auto* poll = new QTimer;
        poll->setInterval(5);
        connectGuarded(poll, &QTimer::timeout, poll, [this, poll, yes] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            poll->stop();
            poll->deleteLater();
            if (look)
                look(box);
            for (QAbstractButton* button : box->buttons())
                if (yes ? box->buttonRole(button) == QMessageBox::AcceptRole
                        : box->buttonRole(button) == QMessageBox::RejectRole) {
                    button->click();
                    return;
                }
            box->reject();
        });
        poll->start();
    }
};

class EditorInEveryLanguage : public ::testing::Test {
protected:
    std::unique_ptr<TempCwd> cwd;
    RecordingVoices voices;
    ErrorList errors;
    BoxAsker asker;
    std::unique_ptr<EditorWindow> window;

    void SetUp() override {
        rt::setErrorSink(&errors);
        makeFolder();
    }

    void TearDown() override {
        window.reset();
        rt::setErrorSink(nullptr);
    }

    // A game folder of its own, as a teacher's might be, with two files to
    // import and one to refuse for a recording.
    void makeFolder() {
        window.reset();
        cwd.reset();
        cwd = std::make_unique<TempCwd>();
        makePictureLevel(1, 1, "cat");
        writeTone("GameData/Levels/1/sound.wav", kWavFormat, 0.3, 440);
        makeSentenceLevel(2, "1", "The cat", "on the mat.",
                          {"sits", "runs", "eats", "jumps", "sleeps", "sings", "reads", "swims"});
        // A picture level short of pictures: the list names its problem.
        makePictureLevel(3, 1, "dog", 9);
        // A level the editor cannot read, and a link that leads back to
        // itself, which the notice names when the folder opens.
        makeLevelFolder(4);
        writeFile("GameData/Levels/4/datelevel.txt", "Exercise: juggle\r\n");
        ASSERT_EQ(::symlink("5", "GameData/Levels/5"), 0);
        writeBytes("table.csv", "word,picture,sentence,other words\r\n"
                                "sun,,,\r\n"
                                ",,The dog runs fast.,\"in, under, at, by, up, of, to\"\r\n");
        writeBytes("broken.csv", "word,picture\r\ncat,\"dog\r\n");
        writeBytes("notes.wav", "not a sound at all");
    }

    static game::Translations::Options options() {
        game::Translations::Options options;
        options.qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        return options;
    }

    // The editor as the program starts it, in the language set by then.
    void open() {
        QApplication::setApplicationDisplayName(
            QCoreApplication::translate("EditorMain", "Quillory Level Editor"));
        EditorWindow::Options options;
        options.voices = &voices;
        options.asker = &asker;
        options.libraryFolder = QStringLiteral(QUILLORY_LIBRARY);
        window = std::make_unique<EditorWindow>(options);
        window->resize(1280, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->openFolder(QString::fromStdString(cwd->path())));
    }

    template <typename T = QWidget> T* find(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void trigger(const char* action) {
        auto* found = find<QAction>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    void type(const char* name, const QString& text) {
        auto* edit = find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Every page, dialog and question of the editor, in the order a teacher
    // meets them; `look` sees each once it is up.
    void visitEverything(const Look& look) {
        asker.look = look;
        open();
        look(window.get()); // the list, a new picture level, the notice of the link

        window->editLevel(1); // a picture level with its recording
        look(window.get());
        type("librarySearch", QStringLiteral("xylophonez"));
        QTest::keyClick(find("librarySearch"), Qt::Key_Return);
        look(window.get()); // nothing found
        asker.recording = QDir::current().absoluteFilePath(QStringLiteral("notes.wav"));
        QTest::mouseClick(
            find("picturePage")->findChild<QPushButton*>(QStringLiteral("addRecording")),
            Qt::LeftButton); // refused, with the reason

        window->editLevel(2);
        look(window.get()); // a sentence level
        window->editLevel(3);
        look(window.get()); // a level with a problem
        window->editLevel(4);
        look(window.get()); // one that cannot be edited here

        // The further kinds' pages, each saying what the game would refuse.
        const std::pair<const char*, const char*> kinds[] = {
            {"newSpelling", "spellingWord"},
            {"newOrder", "orderSentence"},
            {"newChoice", "choiceWord"},
        };
        for (const auto& [kind, field] : kinds) {
            trigger(kind);
            type(field, QStringLiteral("The cat"));
            look(window.get());
            window->document().discardChanges();
        }

        // A new picture level, left for a new sentence level with a
        // question, whose sentence lacks its brackets and is refused.
        trigger("newPicture");
        type("word", QStringLiteral("sun"));
        look(window.get());
        asker.answers = {true};
        trigger("newSentence");
        type("sentence", QStringLiteral("A bird flies"));
        look(window.get());
        trigger("saveLevel");

        // Changes to a level, left with a question that keeps them.
        window->editLevel(1);
        type("word", QStringLiteral("dog"));
        asker.answers = {false};
        trigger("newPicture");
        window->document().discardChanges();

        // A copy, then a deletion with its question: notices, and steps to
        // undo in the menu.
        trigger("duplicate");
        look(window.get());
        asker.answers = {true};
        trigger("delete");
        look(window.get());
        trigger("openFolder");

        trigger("import");
        ImportDialog* dialog = window->importDialog();
        ASSERT_NE(dialog, nullptr);
        look(dialog); // nothing chosen yet
        asker.tableToImport = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chooseTable")),
                          Qt::LeftButton);
        look(dialog); // a good row and one with a problem
        asker.tableToImport = QDir::current().absoluteFilePath(QStringLiteral("broken.csv"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chooseTable")),
                          Qt::LeftButton);
        look(dialog); // a file that cannot be imported
        dialog->reject();
        asker.look = nullptr;
    }
};

TEST_F(EditorInEveryLanguage, ThePseudoLanguageWrapsEveryTextOnEveryPageAndQuestion) {
    game::Translations translations(options());
    ASSERT_TRUE(translations.setComputerLanguage(game::kPseudoLanguage));
    QStringList bare;
    int looked = 0;
    int boxes = 0;
    visitEverything([&](QWidget* shown) {
        ++looked;
        if (qobject_cast<QMessageBox*>(shown) != nullptr)
            ++boxes;
        bare << untranslatedTexts(shown, contentOf(shown));
    });
    for (const QString& title : asker.titles)
        if (readsUntranslated(title, kContent))
            bare << QStringLiteral("a file dialog's title \"%1\"").arg(title);
    bare.removeDuplicates();
    EXPECT_TRUE(bare.isEmpty()) << bare.join('\n').toStdString();
    // Every question and note came up in its box, and was seen there.
    EXPECT_EQ(boxes, int(asker.questions.size() + asker.told.size()));
    EXPECT_EQ(asker.told.size(), 2U);
    EXPECT_EQ(asker.questions.size(), 3U);
    EXPECT_EQ(asker.titles.size(), 1);
    EXPECT_GT(looked, 15);
    EXPECT_EQ(errors.messages, std::vector<std::string>{});
}

// A change of text asks the layouts for room in posted events, which the
// window takes in before it paints again: the sizes a person sees are the
// ones after them.
void settleLayouts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

TEST_F(EditorInEveryLanguage, EveryTextFitsItsControlInEveryShippedLanguage) {
    QStringList languages = game::shippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    languages.prepend(game::kEnglish);
    FitCheck fits(QStringLiteral("editor-"));
    for (const QString& language : languages) {
        // The visit saves, copies and deletes: each language starts from
        // the folder as the first found it.
        makeFolder();
        asker = BoxAsker();
        game::Translations translations(options());
        ASSERT_TRUE(translations.setComputerLanguage(language)) << language.toStdString();
        visitEverything([&](QWidget* shown) {
            settleLayouts();
            fits.look(language, shown);
        });
        window.reset();
        EXPECT_EQ(errors.messages, std::vector<std::string>{}) << language.toStdString();
    }
    EXPECT_TRUE(fits.clipped().isEmpty()) << fits.clipped().join('\n').toStdString();
}

TEST_F(EditorInEveryLanguage, AChangeOfLanguageReachesTheOpenWindow) {
    game::Translations translations(options());
    open();
    window->editLevel(3);
    const QString title = window->windowTitle();
    const QString notice = window->notice();
    ASSERT_TRUE(notice.startsWith("In GameData/Levels, the link"));
    auto* heading = find<QLabel>("heading");
    ASSERT_EQ(heading->text(), "Level 3, a picture level");
    auto* list = find<QTableView>("levels");

    ASSERT_TRUE(translations.setComputerLanguage(game::kPseudoLanguage));
    QCoreApplication::processEvents();
    EXPECT_EQ(heading->text(), "[[Level 3, a picture level]]");
    EXPECT_EQ(find<QPushButton>("save")->text(), "[[&Save level 3]]");
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "[[Level]]");
    EXPECT_TRUE(window->windowTitle().startsWith("[["));
    EXPECT_TRUE(window->notice().startsWith("[[In GameData/Levels, "));
    QStringList bare = untranslatedTexts(window.get(), contentOf(window.get()));
    EXPECT_TRUE(bare.isEmpty()) << bare.join('\n').toStdString();

    ASSERT_TRUE(translations.setComputerLanguage(game::kEnglish));
    QCoreApplication::processEvents();
    EXPECT_EQ(heading->text(), "Level 3, a picture level");
    EXPECT_EQ(find<QPushButton>("save")->text(), "&Save level 3");
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->notice(), notice);
    EXPECT_EQ(errors.messages, std::vector<std::string>{});
}

} // namespace
