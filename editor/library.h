// SPDX-License-Identifier: GPL-3.0-or-later
// The picture library as the editor uses it: searching by word, and filling
// a picture level's empty cells from the word's theme, by the same rule the
// level tool follows for which pictures may share a level.
#pragma once

#include "editor/draft.h"
#include "tools/picture_library.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace editor {

// The library's pictures for a search box: the pictures of `text` itself
// first (compared without regard to case), then those of words that contain
// it; at most `limit`. Empty text finds nothing.
std::vector<const tools::LibraryPicture*> searchLibrary(const tools::PictureLibrary& library,
                                                        const std::string& text,
                                                        std::size_t limit = 60);

// The library picture stored at `file` (the library's own path), if any;
// how a cell filled from the library is recognised again.
const tools::LibraryPicture* libraryPictureAt(const tools::PictureLibrary& library,
                                              const std::string& file);

struct FillResult {
    // The cells (1-based) that were filled.
    std::vector<int> filledCells;
    // Set when the library's picture of the word itself was put in a cell
    // and marked as the right one (the draft had no right cell marked).
    std::optional<int> answerCell;
};

// "Fill the rest from the library": completes the draft's empty cells with
// library pictures of the word's theme (`theme` when given, else the theme
// of the word's own library picture), then of related themes, then any,
// never two that may not share a level (tools::mayShareLevel) with each
// other, with the word, or with a library picture already in a cell. When no
// cell is marked right and the library has the word, its picture goes into
// an empty cell, which becomes the right one. Cells that hold a picture stay
// as they are. The same `seed` fills the same way. Raises EditorError when
// the word is empty, when neither a theme nor the word's picture tells the
// theme, or when the library has too few pictures to fill every cell; the
// draft is left as it was then.
// `wordsInCells`: what the draft's pictures from outside the library show,
// when that is known (a folder's pictures are named by their word), so that
// the library adds no second picture of them.
FillResult fillFromLibrary(const tools::PictureLibrary& library, PictureDraft& draft,
                           const std::string& theme, std::uint32_t seed,
                           const std::vector<std::string>& wordsInCells = {});

// The other words of a reading level, which a child tells `word` from under
// its picture: `count` words of the library, those that look like it first
// (a letter or two changed, added or left out), then those of its theme
// (`theme` when given, else the word's own), of related themes, of any.
// Never the word itself, nor one that sounds like it or that a child could
// take its picture for (tools::mayShareLevel), nor one word twice. The same
// `seed` chooses the same. Raises EditorError when the library has too few.
std::vector<std::string> chooseOtherWords(const tools::PictureLibrary& library,
                                          const std::string& word, const std::string& theme,
                                          std::uint32_t seed, std::size_t count);

} // namespace editor
