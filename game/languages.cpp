// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/languages.h"

#include "runtime/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QReadWriteLock>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <utility>

namespace game {

namespace {

QString qtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// One language's texts: the program's own and Qt's.
struct Catalogs {
    QString language = kEnglish;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    // The spoken forms, by context and source joined with a tab.
    std::map<QString, QString> spoken;
};

QString spokenKey(const QString& context, const QString& source) {
    return context + u'\t' + source;
}

// context<TAB>source<TAB>spoken form, "#" comments. A file the build made
// from our own sources: a line that does not parse is dropped, and the
// translations test finds it long before.
std::map<QString, QString> readSpokenForms(const QString& path) {
    std::map<QString, QString> forms;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return forms;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList columns = line.split(u'\t');
        if (columns.size() == 3 && !columns[2].isEmpty())
            forms[spokenKey(columns[0], columns[1])] = columns[2];
    }
    return forms;
}

bool isLayoutDirectionQuery(const char* context, const char* source) {
    return context != nullptr && source != nullptr &&
           std::strcmp(context, "QGuiApplication") == 0 &&
           std::strcmp(source, "QT_LAYOUT_DIRECTION") == 0;
}

} // namespace

QStringList shippedLanguages() {
    static const QStringList languages =
        QStringLiteral(QUILLORY_LANGUAGES).split(u',', Qt::SkipEmptyParts);
    return languages;
}

bool isShipped(const QString& language) {
    return shippedLanguages().contains(language);
}

QString languageFor(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C)
            continue;
        if (locale.language() == QLocale::English)
            return kEnglish;
        // "zh-Hans-CN" and "zh" both name zh_CN; "de-AT" names de_AT.
        QString name = locale.name();
        if (isShipped(name))
            return name;
        QString base = name.section(u'_', 0, 0);
        if (isShipped(base))
            return base;
        // Another country's form of a shipped language reads better than
        // English ("pt-PT" gets pt_BR); not across Chinese scripts, which a
        // reader of one may not read in the other.
        if (locale.language() == QLocale::Chinese)
            continue;
        for (const QString& shipped : shippedLanguages())
            if (shipped.section(u'_', 0, 0) == base)
                return shipped;
    }
    return kEnglish;
}

QString systemLanguage() {
    return languageFor(QLocale::system().uiLanguages());
}

QString languageName(const QString& language) {
    // Qt names the English of the United States; the game ships one English.
    if (language == kEnglish)
        return QStringLiteral("English");
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return language;
    // Some languages' names carry the country Qt assumes ("español de
    // España"); a language shipped for every country names none.
    const QString country = locale.nativeTerritoryName();
    if (!language.contains(u'_') && !country.isEmpty() && name.endsWith(country)) {
        const qsizetype cut = name.lastIndexOf(u' ', -country.size() - 2);
        if (cut > 0)
            name.truncate(cut);
    }
    // Lists show every language with a capital, as its own readers write it
    // at the start of a line ("Español", "Русский").
    return locale.toUpper(name.left(1)) + name.mid(1);
}

bool isLanguageCode(const QString& code) {
    if (code.isEmpty() || code.size() > 16)
        return false;
    return std::all_of(code.begin(), code.end(),
                       [](QChar c) { return (c.isLetter() && c.unicode() < 128) || c == u'_'; });
}

bool isRightToLeft(const QString& language) {
    return QLocale(language).textDirection() == Qt::RightToLeft;
}

QString translationsFolder() {
    const QString bin = QCoreApplication::applicationDirPath();
    QString installed = QDir::cleanPath(bin + QStringLiteral("/../share/quillory/translations"));
    if (QFileInfo(installed).isDir())
        return installed;
    return QStringLiteral(QUILLORY_BUILD_TRANSLATIONS);
}

bool followsComputerLanguage(const char* context) {
    static constexpr std::array<const char*, 3> kGrownUps{"GrownUpsDialog", "ProgressView",
                                                          "SettingsGrownUps"};
    if (context == nullptr)
        return false;
    for (const char* grownUps : kGrownUps)
        if (std::strcmp(context, grownUps) == 0)
            return true;
    return false;
}

class Translations::Router : public QTranslator {
public:
    explicit Router(Options options) : options_(std::move(options)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // Worker threads translate their messages too (through the runtime).
        const QReadLocker reading(&lock_);
        if (!options_.mirrorWindows && isLayoutDirectionQuery(context, source))
            return QStringLiteral("LTR");
        const Catalogs& ownSide = followsComputerLanguage(context) ? computer_ : shownToPlayer();
        if (ownSide.own) {
            QString text = ownSide.own->translate(context, source, disambiguation, n);
            if (!text.isNull())
                return text;
        }
        const bool grownUps = grownUpsInFront_ && grownUpsInFront_();
        const Catalogs& qtSide = grownUps ? computer_ : shownToPlayer();
        if (qtSide.qt)
            return qtSide.qt->translate(context, source, disambiguation, n);
        return {};
    }
    bool isEmpty() const override { return !computer_.own && !player_.own; }

    // Loads `language` into `side`; on failure the side is English and
    // problem_ names the file.
    bool load(Catalogs& side, const QString& language) {
        Catalogs loaded = read(language);
        const bool ok = loaded.language == language;
        const QWriteLocker writing(&lock_);
        side = std::move(loaded);
        return ok;
    }

    void followComputer() {
        const QWriteLocker writing(&lock_);
        player_ = Catalogs{QString(), nullptr, nullptr, {}};
    }

    // The language's files, or English (and problem_ set) when they cannot be had.
    Catalogs read(const QString& language) {
        Catalogs loaded;
        loaded.language = language;
        bool ok = true;
        if (language != kEnglish) {
            if (language != kPseudoLanguage && !isShipped(language)) {
                problem_ =
                    QStringLiteral("The language \"%1\" is not one the game ships.").arg(language);
                ok = false;
            } else {
                loaded.own = std::make_unique<QTranslator>();
                const QString file = QStringLiteral("quillory_%1").arg(language);
                if (!loaded.own->load(file, options_.folder)) {
                    problem_ = QStringLiteral("The translation %1/%2.qm cannot be read.")
                                   .arg(options_.folder, file);
                    ok = false;
                } else if (language != kPseudoLanguage) {
                    loaded.spoken = readSpokenForms(
                        QStringLiteral("%1/spoken_%2.tsv").arg(options_.folder, language));
                }
                if (ok && !options_.qtFolder.isEmpty() && language != kPseudoLanguage) {
                    // Qt's own texts are a nicety: without them its buttons
                    // stay English, which is no reason to refuse the language.
                    // Only Qt's base module's: the widgets' buttons and dialogs
                    // are there, and the other modules' cost start-up time.
                    loaded.qt = std::make_unique<QTranslator>();
                    if (!loaded.qt->load(QStringLiteral("qtbase_%1").arg(language),
                                         options_.qtFolder))
                        loaded.qt.reset();
                }
            }
        }
        if (!ok)
            loaded = Catalogs{};
        return loaded;
    }

    const Catalogs& shownToPlayer() const {
        return player_.language.isEmpty() ? computer_ : player_;
    }

    Options options_;
    Catalogs computer_;
    // language empty: the player follows the computer.
    Catalogs player_{QString(), nullptr, nullptr, {}};
    QString problem_;
    std::function<bool()> grownUpsInFront_;
    mutable QReadWriteLock lock_;
};

namespace {

// The runtime's and the rules' texts, which are kept as bytes, through the
// same translator as the windows' own.
std::string translateForRuntime(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

void tellEveryWindow() {
    // What installing a translator does: every widget gets LanguageChange
    // and retranslates itself.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    // The application passes it on to each window as a posted event; the
    // screens change now, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace

Translations::Translations(Options options) {
    if (options.qtFolder.isNull())
        options.qtFolder = qtTranslationsFolder();
    router_ = std::make_unique<Router>(std::move(options));
    QCoreApplication::installTranslator(router_.get());
    rt::setTranslateFunction(&translateForRuntime);
}

Translations::~Translations() {
    rt::setTranslateFunction(nullptr);
    QCoreApplication::removeTranslator(router_.get());
}

bool Translations::setComputerLanguage(const QString& language) {
    if (language == router_->computer_.language && (language == kEnglish || router_->computer_.own))
        return true;
    const bool ok = router_->load(router_->computer_, language);
    tellEveryWindow();
    return ok;
}

bool Translations::setPlayerLanguage(const QString& language) {
    // Most players follow the computer: switching between them changes nothing.
    if (language == router_->player_.language)
        return true;
    bool ok = true;
    if (!language.isEmpty())
        ok = router_->load(router_->player_, language);
    // A player whose language cannot be had reads the computer's, which is
    // likelier to be theirs than English is.
    if (language.isEmpty() || !ok)
        router_->followComputer();
    tellEveryWindow();
    return ok;
}

QString Translations::computerLanguage() const {
    return router_->computer_.language;
}

QString Translations::playerLanguage() const {
    return router_->shownToPlayer().language;
}

QString Translations::problem() const {
    return router_->problem_;
}

QString Translations::spokenInPlayerLanguage(const char* context, const char* source) const {
    const QReadLocker reading(&router_->lock_);
    const Catalogs& side = router_->shownToPlayer();
    if (!side.own || side.language == kPseudoLanguage)
        return {};
    const auto form =
        side.spoken.find(spokenKey(QString::fromLatin1(context), QString::fromLatin1(source)));
    if (form != side.spoken.end())
        return form->second;
    QString text = side.own->translate(context, source);
    return text.isEmpty() ? QString() : text;
}

void Translations::setGrownUpsInFront(std::function<bool()> inFront) {
    router_->grownUpsInFront_ = std::move(inFront);
}

} // namespace game
