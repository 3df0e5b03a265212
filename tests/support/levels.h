// SPDX-License-Identifier: GPL-3.0-or-later
// Expectations on a level read back the way the game reads it.
#pragma once

#include "game/level.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

inline void expectSentenceLevel(const game::LevelDescription& level, const std::string& sound,
                                const std::string& answer, const std::string& before,
                                const std::string& after,
                                const std::array<std::string, game::kWordOptionCount>& options) {
    EXPECT_EQ(level.type, game::ExerciseType::Sentence);
    EXPECT_EQ(level.sound, sound);
    EXPECT_EQ(level.answerText, answer);
    EXPECT_EQ(level.before, before);
    EXPECT_EQ(level.after, after);
    EXPECT_EQ(level.options, options);
}
