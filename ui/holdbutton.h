// SPDX-License-Identifier: GPL-3.0-or-later
// A button that acts only when held down: pressed with the mouse, or with
// Space or Enter, and kept down for kHoldTime. A bar along its foot fills
// while it is held; letting go early empties it and nothing happens. A child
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
    // Milliseconds from any fixed point; tests set their own.
    using Clock = std::function<qint64()>;

    explicit HoldButton(QWidget* parent = nullptr);

    void setClock(Clock clock) { clock_ = std::move(clock); }
    bool holding() const { return holding_; }
    // How far the hold has got, 0 to 1.
    double progress() const { return progress_; }
    // One tick of the hold, public so tests can run it: the bar follows the
    // clock, and held() comes once the time is up.
    void step();

signals:
    void held();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static bool isHoldKey(const QKeyEvent* event);
    void startHold();
    void cancelHold();

    QTimer* timer_;
    Clock clock_;
    qint64 startedAt_ = 0;
    bool holding_ = false;
    double progress_ = 0.0;
};
