// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time helper for the translation files:
//   tstool pseudo IN.ts OUT.ts
//       every text of IN "translated" as itself in [[ ]], for the test that
//       finds texts which never pass through a translation;
//   tstool desktop TEMPLATE.desktop OUT.desktop LANG.ts...
//   tstool metainfo TEMPLATE.xml OUT.xml LANG.ts...
//       the menu entry or the metainfo with each language's name, comment
//       and keywords added beside the English.
#include "translations/desktoptexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// One message as readMessage finds it. Fields keep their defaults when the element is absent, so a
// message with no translation element has an empty list and counts as not finished.
struct Message {
    QString source;
    QString comment;
    QString extraComment;
    bool numerus = false;
    // True only when the translation element carries no type attribute. Any type, such as
    // "unfinished", leaves it false, and desktopTranslations then passes the message over.
    bool finished = false;
    QStringList translations; // one, or one per numerus form
};

struct Context {
    QString name;
    std::vector<Message> messages;
};

struct TsFile {
    QString language;
    std::vector<Context> contexts;
};

// Raises the error that main turns into a message and exit status 1. Being noreturn, it lets
// callers go on after a failed check without a return of their own.
[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// QSaveFile collects the bytes in a temporary file, and commit() puts it in place of `path`. When
// opening, writing or committing fails, an earlier file at `path` stays as it was, so no
// half-written output is left there.
void writeAll(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// Expects the reader on the start of a message element and leaves it on that element's end. Each
// branch must consume its child whole, because readNextStartElement would otherwise step into the
// child's content instead of on to its sibling. Broken XML also ends the loop; the error stays in
// the reader for readTs to report.
Message readMessage(QXmlStreamReader& xml) {
    Message message;
    message.numerus = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QStringLiteral("source")) {
            message.source = xml.readElementText();
        } else if (name == QStringLiteral("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QStringLiteral("extracomment")) {
            message.extraComment = xml.readElementText();
        } else if (name == QStringLiteral("translation")) {
            // Taken before the text is read: attributes belong to the start element the reader is
            // on, and are gone once it has moved to the end.
            const auto type = xml.attributes().value(QStringLiteral("type"));
            message.finished = type.isEmpty();
            // A numerus message holds its texts in numerusform children, which readElementText
            // would treat as an error, so they are gathered one by one in file order.
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QStringLiteral("numerusform"))
                        message.translations << xml.readElementText();
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

TsFile readTs(const QString& path) {
    TsFile ts;
    QXmlStreamReader xml(readAll(path));
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("TS"))
        fail(QStringLiteral("%1 is not a translation file").arg(path));
    // Left empty when the attribute is missing. pseudo does not mind, but desktopTranslations
    // refuses such a file.
    ts.language = xml.attributes().value(QStringLiteral("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QStringLiteral("context")) {
            xml.skipCurrentElement();
            continue;
        }
        Context context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QStringLiteral("name"))
                context.name = xml.readElementText();
            else if (xml.name() == QStringLiteral("message"))
                context.messages.push_back(readMessage(xml));
            else
                xml.skipCurrentElement();
        }
        ts.contexts.push_back(std::move(context));
    }
    // Checked after the loops because a parse error makes readNextStartElement return false, just
    // as a normal end does. Without this, a file cut off halfway would pass as a shorter one.
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return ts;
}

// Ignores the translations IN has and whether they are finished. Each one written here has no type
// attribute, which marks it as finished.
void pseudo(const QString& in, const QString& out) {
    const TsFile ts = readTs(in);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English's plural rules: two forms.
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    for (const Context& context : ts.contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            if (message.numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            // Qt looks a text up by context, source and this comment together, so dropping it
            // would leave the text without its match.
            if (!message.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.comment);
            // The source is inserted once and not searched again, so its own place markers
            // survive: "cannot read %1" becomes "[[cannot read %1]]".
            const QString wrapped = QStringLiteral("[[%1]]").arg(message.source);
            xml.writeStartElement(QStringLiteral("translation"));
            // The number of forms has to agree with the language written above: two for "en".
            if (message.numerus) {
                xml.writeTextElement(QStringLiteral("numerusform"), wrapped);
                xml.writeTextElement(QStringLiteral("numerusform"), wrapped);
            } else {
                xml.writeCharacters(wrapped);
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    writeAll(out, bytes);
}

// Each language's finished translation of every "Desktop" text.
using DesktopTranslations = std::vector<std::pair<QString, QHash<QString, QString>>>;

// Keeps the order of the files, which becomes the order of the added lines. Texts are keyed by the
// English alone, so when a source occurs twice in one file the later finished translation wins.
DesktopTranslations desktopTranslations(const QStringList& tsFiles) {
    DesktopTranslations all;
    for (const QString& path : tsFiles) {
        const TsFile ts = readTs(path);
        if (ts.language.isEmpty())
            fail(QStringLiteral("%1 names no language").arg(path));
        QHash<QString, QString> texts;
        for (const Context& context : ts.contexts)
            if (context.name == QStringLiteral("Desktop"))
                for (const Message& message : context.messages)
                    if (message.finished && !message.translations.isEmpty() &&
                        !message.translations.front().isEmpty())
                        texts.insert(message.source, message.translations.front());
        all.emplace_back(ts.language, std::move(texts));
    }
    return all;
}

// Compares whole texts exactly, including case and the ";" at the end of keywords.
bool isDesktopText(const QString& text) {
    return std::any_of(translations::kDesktopTexts.begin(), translations::kDesktopTexts.end(),
                       [&](const char* known) { return text == QLatin1String(known); });
}

// Copies `in` to `out`, adding after each line that `pattern` matches one
// line per language, made by `translatedLine` from the match and the
// language's translation of the English in capture group `englishGroup`.
using LineMaker = std::function<QString(const QRegularExpressionMatch& match,
                                        const QString& language, const QString& translated)>;

void addTranslations(const QString& in, const QString& out, const QStringList& tsFiles,
                     const QRegularExpression& pattern, int englishGroup,
                     const LineMaker& translatedLine) {
    const DesktopTranslations all = desktopTranslations(tsFiles);
    QStringList lines;
    // Splitting and joining on the same character keeps the template's line ends: a final newline
    // gives an empty last piece, which join turns back into that newline.
    for (const QString& line : QString::fromUtf8(readAll(in)).split(u'\n')) {
        lines << line;
        const QRegularExpressionMatch match = pattern.match(line);
        if (!match.hasMatch())
            continue;
        const QString english = match.captured(englishGroup);
        // An English text changed in the template but not in kDesktopTexts stops the build step
        // here, rather than quietly losing its translations.
        if (!isDesktopText(english))
            fail(QStringLiteral("%1: \"%2\" is not among the desktop texts to translate")
                     .arg(in, english));
        for (const auto& [language, texts] : all) {
            const QString translated = texts.value(english);
            // A missing translation comes back empty. It gets no line, and neither does one equal
            // to the English, since the untranslated line already serves as the fallback.
            if (!translated.isEmpty() && translated != english)
                lines << translatedLine(match, language, translated);
        }
    }
    writeAll(out, lines.join(u'\n').toUtf8());
}

// The "=" must follow the key directly, so a line that already names a language, such as
// "Name[de]=", is copied without additions.
void desktop(const QString& in, const QString& out, const QStringList& tsFiles) {
    static const QRegularExpression keyLine(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    addTranslations(
        in, out, tsFiles, keyLine, 2,
        [](const QRegularExpressionMatch& match, const QString& language,
           const QString& translated) {
            // All three values go in with one call, so a "%1" inside a translation is not taken
            // for a place marker. With language "de", "Comment=" gives a line starting
            // "Comment[de]=".
            return QStringLiteral("%1[%2]=%3").arg(match.captured(1), language, translated);
        });
}

// Matches only an element that stands alone on its line, without attributes; the back-reference
// makes the closing tag agree with the opening one. Group 1 is the indentation, repeated on the
// added line, and group 3 the English.
void metainfo(const QString& in, const QString& out, const QStringList& tsFiles) {
    static const QRegularExpression element(
        QStringLiteral("^(\\s*)<(name|summary)>([^<]*)</\\2>$"));
    addTranslations(in, out, tsFiles, element, 3,
                    [](const QRegularExpressionMatch& match, const QString& language,
                       const QString& translated) {
                        // The translation is escaped because it goes into the XML as raw text,
                        // where a bare ampersand or "<" would break the document.
                        return QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                            .arg(match.captured(1), match.captured(2), language,
                                 translated.toHtmlEscaped());
                    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        // pseudo takes exactly two paths. The other two commands accept an empty list of
        // translation files: the template's texts are still checked, and it is written out with
        // nothing added.
        if (args.size() == 3 && args[0] == QStringLiteral("pseudo"))
            pseudo(args[1], args[2]);
        else if (args.size() >= 3 && args[0] == QStringLiteral("desktop"))
            desktop(args[1], args[2], args.mid(3));
        else if (args.size() >= 3 && args[0] == QStringLiteral("metainfo"))
            metainfo(args[1], args[2], args.mid(3));
        else
            fail(QStringLiteral(
                "usage: tstool pseudo IN.ts OUT.ts | desktop|metainfo IN OUT TS..."));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tstool: %s\n", error.what());
        return 1;
    }
    return 0;
}
