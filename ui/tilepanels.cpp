// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tilepanels.h"

#include "game/tilelayout.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QFrame>

namespace {

// Builds two hidden panels over the same area of the game panel, one with slots, tiles and a
// button, the other with a picture and words. Qt parents own all the widgets, so the struct keeps
// plain pointers and deletes nothing. The choice panel's children get their places here, while the
// board's slots and tiles stay unplaced and hidden until a level sets them up. setTileLook is
// applied separately, and retranslate can run again whenever the language changes.
QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(game::kTilePanel.left, game::kTilePanel.top, game::kTilePanel.width,
                       game::kTilePanel.height);
    frame->hide();
    return frame;
}

PictureBox* picture(QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // PictureBox tests proportional before stretch, so with both set the picture keeps its shape
    // and is centred.
    box->setStretch(true);
    box->setProportional(true);
    return box;
}

TextLabel* label(QWidget* parent, const QString& name, int pixelSize) {
    auto* text = new TextLabel(parent);
    text->setObjectName(name);
    text->setAlignment(Qt::AlignCenter);
    QFont font = text->font();
    font.setFamily(QStringLiteral("Yu Gothic Light"));
    font.setPixelSize(pixelSize);
    text->setFont(font);
    // An explicit hide outlasts the parent's show: when the panel appears, a tile the level does
    // not use stays hidden until it is shown itself.
    text->hide();
    return text;
}

} // namespace

TilePanels::TilePanels(QWidget* gamePanel) {
    board = panel(gamePanel, "game3tiles");
    boardPicture = picture(board, "tilepicture");
    for (std::size_t k = 0; k < tileSlots.size(); ++k)
        tileSlots[k] =
            label(board, QStringLiteral("slot_%1").arg(k + 1), game::kLetterTilePixelSize);
    // Made after the slots, so a tile lying on a slot is stacked above it. Object names count from
    // 1: tile_1 is tiles[0].
    for (std::size_t k = 0; k < tiles.size(); ++k)
        tiles[k] = label(board, QStringLiteral("tile_%1").arg(k + 1), game::kLetterTilePixelSize);
    verify = new FlatButton(board);
    verify->setObjectName(QStringLiteral("verify_tiles"));
    verify->setIcon(designIcon(QStringLiteral(":/art/glyph_verify.png")));
    QFont font = verify->font();
    font.setPixelSize(16);
    verify->setFont(font);

    choice = panel(gamePanel, "game4choice");
    choicePicture = picture(choice, "choicepicture");
    for (std::size_t k = 0; k < words.size(); ++k) {
        // Their look is set when a reading level first shows: a style sheet
        // costs memory the home screen need not pay.
        words[k] = label(choice, QStringLiteral("choice_%1").arg(k + 1), 24);
        const game::TileRect where = game::choiceLayout().tiles[k];
        words[k]->setGeometry(where.left, where.top, where.width, where.height);
        // Undoes the hide in label(). The panel itself is still hidden, so the words appear
        // together with it.
        words[k]->show();
    }
    const game::TileRect where = game::choiceLayout().picture;
    choicePicture->setGeometry(where.left, where.top, where.width, where.height);
    // Has to come last: it writes to widgets of both panels, and those pointers hold nothing
    // usable before this point.
    retranslate();
}

void TilePanels::retranslate() {
    // Texts of the game screen's own context, where "Verify" already is.
    const auto shown = [](const char* source) {
        return QCoreApplication::translate("MainWindow", source);
    };
    // The macro marks the text for Qt's translation tools, which cannot see through the lambda.
    // Its context must match the one in the lambda, or the lookup falls back to the English
    // source.
    board->setAccessibleName(shown(QT_TRANSLATE_NOOP("MainWindow", "Tiles")));
    choice->setAccessibleName(shown(QT_TRANSLATE_NOOP("MainWindow", "Words")));
    verify->setText(shown(QT_TRANSLATE_NOOP("MainWindow", "Verify")));
    // The word's picture is a hint, not the answer's name: its name never
    // says what it shows.
    boardPicture->setAccessibleName(shown(QT_TRANSLATE_NOOP("MainWindow", "Picture")));
    choicePicture->setAccessibleName(shown(QT_TRANSLATE_NOOP("MainWindow", "Picture")));
}

void setTileLook(TextLabel* label, TileLook look) {
    // Cream tiles with a brown edge, like wooden letters; an empty slot is
    // a dashed hollow in the wallpaper's blue.
    static const QString kTile =
        QStringLiteral("TextLabel { background: #fdf3d0; color: #3a2a10; border: 2px solid #b8893b;"
                       " border-radius: 6px; }");
    static const QString kEmpty =
        QStringLiteral("TextLabel { background: rgba(255, 255, 255, 110); color: #3a2a10;"
                       " border: 2px dashed #6f6fb0; border-radius: 6px; }");
    static const QString kFilled =
        QStringLiteral("TextLabel { background: #fff9e6; color: #3a2a10; border: 2px solid #6f6fb0;"
                       " border-radius: 6px; }");
    const QString& sheet = look == TileLook::Tile        ? kTile
                           : look == TileLook::EmptySlot ? kEmpty
                                                         : kFilled;
    // Setting a style sheet makes Qt parse and polish again, so an unchanged look is skipped and
    // callers can set it on every refresh.
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}
