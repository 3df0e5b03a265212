// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture_texts.h"

#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Walks a window's widgets, collects the words its visible controls show, and judges them in two
// ways. shownTexts gathers texts through add, which drops blank ones and tags the rest with
// whereIs; untranslatedTexts hands them to readsUntranslated, which strips bracketed parts and
// permitted words and looks for a leftover letter. clippedTexts walks the children afresh and
// compares the room a caption has with what it needs. FitCheck::look collects those findings over
// many calls. Visibility and sizes are read as they stand, so a window must be shown and laid out
// before it is passed in.
QString whereIs(const QWidget* widget) {
    // Qt gives names starting with "qt_" to its own inner widgets, so such a name is treated like
    // none.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        return widget->objectName();
    const QWidget* parent = widget->parentWidget();
    // An unnamed label in a frame named "levels" reads "QLabel in levels"; the recursion stops at
    // a named ancestor or at "-" for a widget without a parent. Both parts go into one arg call,
    // so a "%2" inside a name is not filled in.
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             parent != nullptr ? whereIs(parent) : QStringLiteral("-"));
}

// Qt's own buttons (OK, Cancel, Close...) are Qt's texts, from Qt's
// translations, which a test may not load.
bool isQtsOwnButton(const QWidget* widget) {
    const auto* box = qobject_cast<const QDialogButtonBox*>(widget->parentWidget());
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // A button the program added with its own text gives NoButton here and is still checked. The
    // const_cast is there because the lookup takes a non-const pointer.
    return box != nullptr && button != nullptr &&
           box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
}

// The words of a text as a reader sees it: rich text without its markup.
QString plain(const QString& text, Qt::TextFormat format) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    // The document also resolves entities and turns line breaks into newlines: "<b>Cat</b><br>Dog"
    // becomes "Cat" and "Dog" on two lines, which neededWidth then measures separately.
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

void add(std::vector<ShownText>& texts, QWidget* widget, const QString& text) {
    // Trimming serves the test alone; the text is stored with its spaces. The widget pointer is
    // not owned and is valid no longer than the window's controls.
    if (!text.trimmed().isEmpty())
        texts.push_back({widget, whereIs(widget), text});
}

void addItemView(std::vector<ShownText>& texts, QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr)
        return;
    // A long list is sampled: of 200 rows, 0 to 29 are read. The count is of top-level rows, so
    // children in a tree model are not visited.
    const int rows = std::min(model->rowCount(), 30);
    const int columns = model->columnCount();
    for (int column = 0; column < columns; ++column)
        add(texts, view, model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column);
            // A role the model has no data for converts to an empty string, which add drops.
            add(texts, view, model->data(index, Qt::DisplayRole).toString());
            add(texts, view, model->data(index, Qt::ToolTipRole).toString());
            add(texts, view, model->data(index, Qt::AccessibleTextRole).toString());
        }
}

void addActions(std::vector<ShownText>& texts, QWidget* widget) {
    for (QAction* action : widget->actions()) {
        if (action->isSeparator())
            continue;
        add(texts, widget, action->text());
        // An action without a tooltip of its own answers with its text less the shortcut mark, so
        // "&Open" gives "Open". Comparing with both forms keeps that fallback from being listed as
        // a second text.
        if (action->toolTip() != action->text() &&
            action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            add(texts, widget, action->toolTip());
        // A closed menu is not visible, so shownTexts passes over it as a widget; its entries are
        // reached through the action that opens it, submenus included.
        if (QMenu* menu = action->menu())
            addActions(texts, menu);
    }
}

} // namespace

std::vector<ShownText> shownTexts(QWidget* window) {
    std::vector<ShownText> texts;
    // Comes before the visibility test, so the title is recorded even for a window that is not
    // showing.
    add(texts, window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren goes down the whole tree but leaves out the window itself, whose tooltip and
    // accessible texts count too.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || isQtsOwnButton(widget))
            continue;
        add(texts, widget, widget->accessibleName());
        add(texts, widget, widget->accessibleDescription());
        add(texts, widget, widget->toolTip());
        // The first cast that fits decides which caption is read. A header view is also an item
        // view and shares its table's model, so the last branch leaves it out; otherwise the
        // table's cells would be read twice.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(texts, widget, plain(label->text(), label->textFormat()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(texts, widget, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(texts, widget, group->title());
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            add(texts, widget, line->placeholderText());
        else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            add(texts, widget, edit->placeholderText());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int k = 0; k < tabs->count(); ++k)
                add(texts, widget, tabs->tabText(k));
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int k = 0; k < combo->count(); ++k)
                add(texts, widget, combo->itemText(k));
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            if (qobject_cast<QHeaderView*>(widget) == nullptr)
                addItemView(texts, view);
        // Stands apart from the chain above because a tool button is also a QAbstractButton, whose
        // branch has already taken its caption but not its actions.
        if (qobject_cast<QMenuBar*>(widget) != nullptr ||
            qobject_cast<QToolButton*>(widget) != nullptr)
            addActions(texts, widget);
    }
    return texts;
}

bool readsUntranslated(const QString& text, const QStringList& content) {
    // Innermost first: a translated text may hold others ("[[[[Cat]], bought]]"),
    // at its start too, so an innermost one opens with the last "[[" of a run.
    static const QRegularExpression wrapped(
        QStringLiteral("\\[\\[(?!\\[)((?!\\[\\[)(?!\\]\\]).)*\\]\\]"),
        QRegularExpression::DotMatchesEverythingOption);
    QString left = text;
    // Repeats until a pass changes nothing. "[[[[Cat]], bought]]" first becomes "[[ , bought]]",
    // then a single space, and the third pass ends the loop. The space keeps the words on either
    // side from running together.
    for (QString before; before != left;) {
        before = left;
        left.replace(wrapped, QStringLiteral(" "));
    }
    // Longest first: "English (America)" goes whole before "English" could.
    QStringList longestFirst = content;
    std::sort(longestFirst.begin(), longestFirst.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Matches exact case and anywhere, even inside a word: with "cat" in content, "category"
    // leaves "egory" and is still reported.
    for (const QString& own : longestFirst)
        left.replace(own, QStringLiteral(" "));
    // Letters of any script count, while digits and punctuation do not, so "12 / 30" passes as
    // translated.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return left.contains(letter);
}

QStringList untranslatedTexts(QWidget* window, const QStringList& content) {
    QStringList found;
    for (const ShownText& shown : shownTexts(window))
        if (readsUntranslated(shown.text, content))
            found << QStringLiteral("%1: %2 \"%3\"").arg(whereIs(window), shown.where, shown.text);
    return found;
}

namespace {

// The width a caption needs inside its control, or -1 when the control's
// size does not depend on it (it is laid out to fit, or elides on purpose).
int neededWidth(const QWidget* widget, int* has) {
    // Handled ahead of the general button branches, so the need follows from the icon, the text
    // and the style instead of a size hint.
    if (const auto* flat = qobject_cast<const FlatButton*>(widget)) {
        const QFontMetrics metrics(flat->font());
        const int text = flat->text().isEmpty() || flat->toolButtonStyle() == Qt::ToolButtonIconOnly
                             ? 0
                             : metrics.horizontalAdvance(flat->text());
        const bool glyph = !flat->icon().isNull();
        *has = flat->width();
        // With the text under the icon, or no icon at all, the two do not share the width and the
        // text alone decides.
        if (flat->toolButtonStyle() == Qt::ToolButtonTextUnderIcon || !glyph)
            return text;
        // Side by side, a 24 px icon and 60 px of text need 24 + 4 + 60 = 88; with no text the
        // icon's 24 are enough.
        return flat->iconSize().width() + (text > 0 ? 4 + text : 0);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return -1;
        // The style works out the contents rectangle from this option, so the room is what remains
        // inside the button's borders, not its full width.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        *has =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return icon + button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
    }
    // Other buttons, such as check boxes, draw an indicator beside the text. The size hint
    // includes it, so it is compared with the full width.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return -1;
        *has = button->width();
        return button->sizeHint().width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Wrapped labels are judged by height in clippedTexts, and a label with a picture has no
        // caption to measure.
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return -1;
        *has = label->contentsRect().width();
        const QString text = plain(label->text(), label->textFormat());
        // With a buddy, the "&" marks the shortcut's letter and is not shown.
        const bool mnemonic = label->buddy() != nullptr;
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(
                widest, mnemonic ? label->fontMetrics().size(Qt::TextShowMnemonic, line).width()
                                 : label->fontMetrics().horizontalAdvance(line));
        // The game's labels draw a caption on one line smaller to fit, down
        // to a share of their font: what must fit is the text at that size.
        if (qobject_cast<const TextLabel*>(label) != nullptr && !text.contains(QLatin1Char('\n')))
            widest = static_cast<int>(std::ceil(widest * TextLabel::kSmallestFit));
        // The margin and a positive indent are counted twice: 80 px of text with margin 2 and
        // indent 5 need 80 + 4 + 10 = 94. A negative indent, Qt's sign for an automatic one, adds
        // nothing.
        return widest + 2 * label->margin() + 2 * label->indent() * (label->indent() > 0 ? 1 : 0);
    }
    return -1;
}

} // namespace

// With 90 needed and 80 present it ends in "needs 90 px, has 80"; a wrapped text reads "needs 90
// px high, has 80".
QString ClippedText::describe() const {
    return QStringLiteral("%1 \"%2\" needs %3 px%4, has %5")
        .arg(where, text)
        .arg(needed)
        .arg(tall ? QStringLiteral(" high") : QString())
        .arg(has);
}

std::vector<ClippedText> clippedTexts(QWidget* window) {
    std::vector<ClippedText> found;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || isQtsOwnButton(widget))
            continue;
        const QString where = QStringLiteral("%1: %2").arg(whereIs(window), whereIs(widget));
        // A wrapped label must have the height its text needs at its width.
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && label->wordWrap() && !label->text().isEmpty()) {
            const int needed = label->heightForWidth(label->width());
            // One pixel of slack: a label 40 high passes with 41 needed and is reported with 42.
            if (needed > label->height() + 1)
                found.push_back({where, label->text(), needed, label->height(), true});
            continue;
        }
        // neededWidth leaves this at 0 when it returns -1, and -1 is not above 0 + 1, so such a
        // control is never reported.
        int has = 0;
        const int needed = neededWidth(widget, &has);
        // One pixel of rounding between the font's metrics and the layout.
        if (needed > has + 1) {
            QString text;
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                text = button->text();
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                text = label->text();
            found.push_back({where, text, needed, has, false});
        }
    }
    return found;
}

void FitCheck::look(const QString& language, QWidget* window) {
    for (const ClippedText& found : clippedTexts(window))
        clipped_ << language + QStringLiteral(" ") + found.describe();
    const QString shots = qEnvironmentVariable("QUILLORY_TEST_SHOTS");
    // The count is kept per language and starts at 01, so windows visited in the same order get
    // the same number in each language. The prefix brings its own separator: "shop-" and the
    // second window in "fr" give "shop-fr-02.png".
    if (!shots.isEmpty())
        window->grab().save(QStringLiteral("%1/%2%3-%4.png")
                                .arg(shots, shotPrefix_, language)
                                .arg(++shots_[language], 2, 10, QLatin1Char('0')));
}

QStringList FitCheck::clipped() const {
    // Works on a copy, so look can go on adding; the first of equal entries keeps its place.
    QStringList unique = clipped_;
    unique.removeDuplicates();
    return unique;
}
