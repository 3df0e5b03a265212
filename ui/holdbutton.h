// SPDX-License-Identifier: GPL-3.0-or-later
// A button that acts only when held down: pressed with the mouse, or with
// Space or Enter, and kept down for kHoldTime. A bar along its foot fills
// while it is held; letting go early empties it and nothing happens. Held by
// the mouse it acts as the bar fills; held by a key it acts when the key is
// let go, so that the key's repeats never reach what it opens. A child
// who clicks it gets nowhere; a grown-up who reads its caption gets through.
#pragma once

#include <QPushButton>
#include <chrono>
#include <functional>

class QTimer;

class HoldButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHoldTime{3000};
    // A key's release counts only when no press follows within this time.
    // A held key repeats as release-press pairs, and the windowing system
    // does not always mark both as repeats; a real release lasts longer.
    static constexpr std::chrono::milliseconds kReleaseGrace{150};
    // Milliseconds from any fixed point; tests set their own.
    using Clock = std::function<qint64()>;

    explicit HoldButton(QWidget* parent = nullptr);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    bool holding() const { return holding_; }
    // How far the hold has got, 0 to 1.
    double progress() const { return progress_; }
    // One tick of the hold, public so tests can run it: the bar follows the
    // clock, a key released for longer than kReleaseGrace ends the hold, and
    // held() comes once the time is up.
    void step();

signals:
    void held();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static bool isHoldKey(const QKeyEvent* event);
    void holdKey(const QKeyEvent* key);
    void startHold(bool byKey);
    void cancelHold();

    QTimer* timer_;
    Clock clock_;
    qint64 startedAt_ = 0;
    qint64 releasedAt_ = 0;
    bool holding_ = false;
    bool keyReleasePending_ = false;
    bool byKey_ = false;
    double progress_ = 0.0;
};
