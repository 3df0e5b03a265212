// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time renderer of the picture library: draws every word's emoji from
// the colour emoji font, fits it undistorted and centred on a transparent
// canvas of the answer cell's proportions (97:89), and writes the index the
// level tool reads.
//
//   render_emoji WORDS.tsv SOUNDS.tsv FONT OUTDIR
//
// SOUNDS.tsv comes from check_speech: words it marks as spelled out are left
// out, and each word's sounds go into the index so that the tool can keep
// words that sound alike apart without a speech engine.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QTextLayout>
#include <QTextStream>

#include <cstdio>

namespace {

// Twice the cell, so that pictures stay sharp on a display scaled 2x.
constexpr int kWidth = 194;
constexpr int kHeight = 178;
// Kept free on every side, so a picture has at most 194 - 12 = 182 by 178 - 12 = 166 pixels.
constexpr int kMargin = 6;
// The font's bitmaps are drawn for this size; other sizes are scaled copies.
constexpr int kGlyphPixels = 109;
// Side of the square a glyph is first drawn on; larger than the glyph size, so that a glyph
// reaching past its nominal size is not cut off before it is measured.
constexpr int kScratch = 192;

const char* const kSource = "Noto Color Emoji";
const char* const kLicence = "Apache-2.0";

// Compared exactly, case included; a word list line with another theme ends the run.
const QSet<QString> kThemes = {
    "animals",        "food",      "fruit and vegetables", "clothes", "home",
    "school",         "transport", "weather and nature",   "body",    "jobs",
    "sport and play", "music",     "colours and shapes",   "numbers", "feelings",
    "family",         "places"};

// Returns the exit status, so that main can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "render_emoji: %s\n", qPrintable(message));
    return 1;
}

// "Ice cream" with U+1F368 first gives "ice_cream-1f368.png". Only the first code point takes
// part, so names can still collide; main checks for that. The list must not be empty.
QString fileNameFor(const QString& word, const QList<char32_t>& codePoints) {
    QString name;
    for (const QChar c : word.toLower())
        name += c.isLetterOrNumber() ? c : QChar('_');
    return name + "-" + QString::number(codePoints.front(), 16) + ".png";
}

// Draws the glyph, crops it to what it covers and fits it to the canvas.
QImage render(const QFont& font, const QString& text) {
    QImage scratch(kScratch, kScratch, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.drawText(scratch.rect(), Qt::AlignCenter, text);
    }
    // The bounds start inside out, so the first covered pixel sets all four; right stays at -1
    // when nothing was drawn, and the caller then gets a null image.
    int left = kScratch, top = kScratch, right = -1, bottom = -1;
    for (int y = 0; y < kScratch; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < kScratch; ++x) {
            if (qAlpha(row[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // Both bounds are inclusive, hence the + 1: columns 40 to 147 are 108 pixels wide.
    const QImage glyph = scratch.copy(left, top, right - left + 1, bottom - top + 1);
    // The tighter side decides the scale: a 100x100 glyph becomes 166x166, limited by the height,
    // and is then drawn at (14, 6).
    const QImage fitted = glyph.scaled(kWidth - 2 * kMargin, kHeight - 2 * kMargin,
                                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((kWidth - fitted.width()) / 2, (kHeight - fitted.height()) / 2, fitted);
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

// The font draws a sequence (ZWJ, keycap) as one picture only when it knows it.
int glyphCount(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int count = 0;
    // Layout may split the text into several runs, so one run alone does not prove one glyph; the
    // glyphs of all runs are added up.
    for (const QGlyphRun& run : layout.glyphRuns())
        count += static_cast<int>(run.glyphIndexes().size());
    return count;
}

} // namespace

// Any fault ends the run before the index is written, so an index is only replaced once every
// picture it names has been saved. Pictures saved before the fault stay in the folder.
int main(int argc, char** argv) {
    // Fonts and text drawing need the application object, so it comes before both.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4)
        return fail("usage: render_emoji WORDS.tsv SOUNDS.tsv FONT OUTDIR");
    const QString& wordsPath = args[0];
    const QString& soundsPath = args[1];
    const QString& fontPath = args[2];
    const QDir out(args[3]);

    const int id = QFontDatabase::addApplicationFont(fontPath);
    if (id < 0)
        return fail("cannot load the font " + fontPath);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(kGlyphPixels);
    // No stand-in from another font: a missing emoji must show as missing.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Made after the size and the strategy are set, since metrics keep the font as it was when
    // they were constructed.
    const QFontMetrics metrics(font);

    QHash<QString, QString> sounds;
    QSet<QString> spelled;
    {
        QFile file(soundsPath);
        if (!file.open(QIODevice::ReadOnly))
            return fail("cannot read " + soundsPath);
        QTextStream in(&file);
        while (!in.atEnd()) {
            // Lines without exactly three fields are passed over here; a word lost that way is
            // reported later as having no sounds.
            const QStringList fields = in.readLine().split('\t');
            if (fields.size() != 3)
                continue;
            sounds.insert(fields[0], fields[1]);
            if (fields[2] == "1")
                spelled.insert(fields[0]);
        }
    }

    QFile wordsFile(wordsPath);
    if (!wordsFile.open(QIODevice::ReadOnly))
        return fail("cannot read " + wordsPath);
    const QString picturesFolder = "emoji";
    if (!out.mkpath(picturesFolder))
        return fail("cannot make " + out.filePath(picturesFolder));

    QString index =
        "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n"
        "# Made at build time from the curated word list; files are relative to this folder.\n";
    QSet<QString> files;
    QHash<QString, QString> wordOfEmoji;
    int lineNumber = 0, written = 0;
    QTextStream in(&wordsFile);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Counted before comments and empty lines are skipped, so that messages give the line an
        // editor shows.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString where = wordsPath + ":" + QString::number(lineNumber) + ": ";
        const QStringList fields = line.split('\t');
        if (fields.size() != 6)
            return fail(where + "expected 6 fields separated by tabs");
        const QString& word = fields[0];
        const QString& theme = fields[1];
        const QString& grade = fields[2];
        if (!kThemes.contains(theme))
            return fail(where + "unknown theme \"" + theme + "\"");
        if (grade != "1" && grade != "2" && grade != "3")
            return fail(where + "the grade must be 1, 2 or 3");
        // Skipped before its emoji is noted, so another word may use the same one. Its theme and
        // grade have been checked all the same.
        if (spelled.contains(word))
            continue;
        if (!sounds.contains(word))
            return fail(where + "\"" + word + "\" has no sounds; is " + soundsPath + " stale?");

        // "1F468 200D 1F4BB" gives three code points. An empty field splits into one empty string,
        // which fails to parse, so the list holds at least one entry after the loop.
        QList<char32_t> codePoints;
        for (const QString& hex : fields[3].split(' ')) {
            bool ok = false;
            codePoints.append(hex.toUInt(&ok, 16));
            if (!ok)
                return fail(where + "\"" + hex + "\" is not a code point");
        }
        if (wordOfEmoji.contains(fields[3]))
            return fail(where + "the emoji of \"" + word + "\" is already \"" +
                        wordOfEmoji.value(fields[3]) + "\"");
        wordOfEmoji.insert(fields[3], word);
        const QString text = QString::fromUcs4(codePoints.constData(), codePoints.size());
        // The joiner, the variation selector and the keycap mark only modify their neighbours, so
        // the font need not list them; the glyph count below judges the sequence as a whole.
        for (char32_t c : codePoints) {
            if (c != 0x200D && c != 0xFE0F && c != 0x20E3 && !metrics.inFontUcs4(c))
                return fail(where + "the font has no U+" + QString::number(c, 16).toUpper());
        }
        if (glyphCount(font, text) != 1)
            return fail(where + "the font does not draw \"" + fields[3] + "\" as one picture");

        const QImage picture = render(font, text);
        if (picture.isNull())
            return fail(where + "the emoji of \"" + word + "\" draws nothing");
        const QString file = picturesFolder + "/" + fileNameFor(word, codePoints);
        // Checked before saving, or the second picture would overwrite the first and both words
        // would show it.
        if (files.contains(file))
            return fail(where + "two pictures would be " + file);
        files.insert(file);
        if (!picture.save(out.filePath(file), "PNG"))
            return fail("cannot write " + out.filePath(file));
        // The order must match the header line above; the file is given relative to the index's
        // folder.
        index +=
            QStringList{word, theme, kSource, kLicence, file, grade, sounds.value(word), fields[4]}
                .join('\t') +
            "\n";
        ++written;
    }

    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // earlier index as it was.
    QSaveFile indexFile(out.filePath("index.tsv"));
    if (!indexFile.open(QIODevice::WriteOnly) || indexFile.write(index.toUtf8()) < 0 ||
        !indexFile.commit())
        return fail("cannot write " + indexFile.fileName());
    std::printf("render_emoji: %d pictures\n", written);
    return 0;
}
