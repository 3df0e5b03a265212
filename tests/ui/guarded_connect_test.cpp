// SPDX-License-Identifier: GPL-3.0-or-later
// Guarded connections reach every handler QObject::connect would reach: one
// that takes the first few of a signal's arguments is called with them, and
// one that takes none of its prefixes does not compile.
#include "ui/guardedconnect.h"

#include "runtime/errors.h"
#include "support/fixture.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using CurrentRowChanged = decltype(&QItemSelectionModel::currentRowChanged);
struct TakesCurrent {
    void operator()(const QModelIndex& /*current*/) const {}
};
struct TakesBoth {
    void operator()(const QModelIndex& /*current*/, const QModelIndex& /*previous*/) const {}
};
struct TakesNothing {
    void operator()() const {}
};
struct TakesARow {
    void operator()(int /*row*/) const {}
};
struct TakesTooMany {
    void operator()(const QModelIndex& /*current*/, const QModelIndex& /*previous*/,
                    int /*row*/) const {}
};

static_assert(GuardedHandlerFor<TakesCurrent, CurrentRowChanged>);
static_assert(GuardedHandlerFor<TakesBoth, CurrentRowChanged>);
static_assert(GuardedHandlerFor<TakesNothing, CurrentRowChanged>);
// These would be dropped without a word if they compiled.
static_assert(!GuardedHandlerFor<TakesARow, CurrentRowChanged>);
static_assert(!GuardedHandlerFor<TakesTooMany, CurrentRowChanged>);
// A private signal's hidden argument is never handed on.
static_assert(GuardedHandlerFor<TakesNothing, decltype(&QTimer::timeout)>);

// A list of three rows whose current row the test moves, and an error sink.
class GuardedConnect : public ::testing::Test {
public:
    GuardedConnect(const GuardedConnect&) = delete;
    GuardedConnect& operator=(const GuardedConnect&) = delete;

protected:
    GuardedConnect() { rt::setErrorSink(&errors); }
    ~GuardedConnect() override { rt::setErrorSink(nullptr); }
    template <typename Handler> void onCurrentRow(Handler handler) {
        connectGuarded(&selection, &QItemSelectionModel::currentRowChanged, &context,
                       std::move(handler));
    }
    void moveTo(int row) {
        selection.setCurrentIndex(model.index(row, 0), QItemSelectionModel::ClearAndSelect);
    }

    ErrorList errors;
    QStandardItemModel model{3, 1};
    QItemSelectionModel selection{&model};
    QObject context;
};

TEST_F(GuardedConnect, AHandlerOfTheFirstArgumentsIsCalledWithThem) {
    std::vector<int> current;
    std::vector<std::pair<int, int>> both;
    int bare = 0;
    onCurrentRow([&](const QModelIndex& index) { current.push_back(index.row()); });
    onCurrentRow([&](const QModelIndex& index, const QModelIndex& previous) {
        both.emplace_back(index.row(), previous.row());
    });
    onCurrentRow([&] { ++bare; });
    moveTo(1);
    moveTo(2);
    EXPECT_EQ(current, (std::vector<int>{1, 2}));
    EXPECT_EQ(both, (std::vector<std::pair<int, int>>{{1, -1}, {2, 1}}));
    EXPECT_EQ(bare, 2);
}

// What a handler raises ends in the error sink, whatever it takes.
TEST_F(GuardedConnect, WhatAHandlerRaisesIsReported) {
    onCurrentRow([](const QModelIndex&) { throw rt::Exception("The level cannot be read."); });
    moveTo(1);
    EXPECT_EQ(errors.messages, std::vector<std::string>{"The level cannot be read."});
}

} // namespace
